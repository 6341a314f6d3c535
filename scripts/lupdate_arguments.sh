# shellcheck shell=bash
# The one list of lupdate's arguments, sourced by scripts/update_translations.sh and by
# tests/translations_test.sh so that the test reads the code as the update does. Run lupdate in
# the source folder, with these and -ts FILE.
# lupdate_arguments LANGUAGE: sets the array lupdate_arguments for that language's file.
lupdate_arguments() {
    local language=$1
    # -I .: includes name their folder ("app/main_window.h"); without the headers lupdate cannot
    # see a class's namespace and files tr() of marrowlake::X under plain X.
    lupdate_arguments=(-silent -locations none -I .)
    # English is the source language: only its plural forms need a translation.
    [[ "$language" == en ]] && lupdate_arguments+=(-pluralonly)
    lupdate_arguments+=(-source-language en -target-language "$language"
        app base convert filelist options)
}
