// Test helper: a program that starts one converter through the pool and then waits to be
// killed, so a test can see what becomes of the converter when its program dies.
// Usage: pool_orphan_helper PROGRAM [ARGUMENT...]; prints "started" once the converter runs.
#include <unistd.h>

#include <cstdio>

#include <QCoreApplication>
#include <QStringList>

#include "convert/converter_pool.h"
#include "tests/support/scripted_toolkit.h"

int main(int argc, char* argv[]) {
    const QCoreApplication application(argc, argv);
    const QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty()) {
        return 2;
    }
    marrowlake::ScriptedToolkit toolkit;
    marrowlake::ConverterPool pool(1, toolkit, [](int, const marrowlake::ProcessOutcome&) {});
    pool.Start(0, arguments.constFirst(), arguments.mid(1));
    if (pool.Running() != 1) {
        return 1;
    }
    std::puts("started");
    std::fflush(stdout);
    for (;;) {
        ::pause();
    }
}
