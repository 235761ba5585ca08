# cmake -DTEMPLATE=halvora.1.in -DENTRIES=FILE -DOUTPUT=halvora.1
#       -DPROJECT_VERSION=V -P fill_manual_page.cmake
# The manual page from its template: @PROJECT_VERSION@ and, in place of the
# line @SETTING_OPTIONS@, the settings' entries that write_settings_documents
# wrote to ENTRIES.
file(READ "${ENTRIES}" SETTING_OPTIONS)
# The template's line ends the entries.
string(REGEX REPLACE "\n$" "" SETTING_OPTIONS "${SETTING_OPTIONS}")
configure_file("${TEMPLATE}" "${OUTPUT}" @ONLY)
