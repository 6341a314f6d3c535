#include "convert/embedded/embedded_converter.h"

#include <mutex>

#include <QFile>

#ifdef MARROWLAKE_EMBEDDED_CONVERTER
// At global scope, as Q_INIT_RESOURCE requires. Calling it also makes the linker keep the
// resource's object file, which a static library would otherwise drop.
static void InitEmbeddedConverterResource() {
    Q_INIT_RESOURCE(embedded_converter);
}
#endif

namespace marrowlake {

std::optional<QByteArray> LoadEmbeddedConverter() {
#ifdef MARROWLAKE_EMBEDDED_CONVERTER
    static std::once_flag registered;
    std::call_once(registered, [] { InitEmbeddedConverterResource(); });
    QFile resource(QStringLiteral(":/marrowlake/thumbnailer"));
    if (resource.open(QIODevice::ReadOnly)) {
        QByteArray bytes = resource.readAll();
        if (!bytes.isEmpty()) {
            return bytes;
        }
    }
#endif
    return std::nullopt;
}

}  // namespace marrowlake
