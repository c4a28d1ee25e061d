# Stamps a Windows executable with the product version and names. Qt reads the
# company and product names from it, and the application-support folder is
# named after them (%APPDATA%\Huelark\Huelark).
function(huelark_windows_version_resource target description)
  if(NOT WIN32)
    return()
  endif()
  set(HUELARK_COMPANY_NAME "Huelark")
  set(HUELARK_PRODUCT_NAME "Huelark")
  set(HUELARK_FILE_NAME "${target}.exe")
  set(HUELARK_FILE_DESCRIPTION "${description}")
  # FILEVERSION takes four numbers: the release, then the build number.
  set(HUELARK_VERSION_NUMBERS
    "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},${HUELARK_BUILD_NUMBER}")
  set(HUELARK_COPYRIGHT "Copyright (C) ${HUELARK_COPYRIGHT_YEARS} ${HUELARK_DEVELOPERS}")
  set(resource ${CMAKE_CURRENT_BINARY_DIR}/${target}_version.rc)
  configure_file(${PROJECT_SOURCE_DIR}/cmake/version_resource.rc.in ${resource} @ONLY)
  target_sources(${target} PRIVATE ${resource})
endfunction()
