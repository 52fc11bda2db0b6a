# Notices written from the shipped facts, for the tests and the fuzz targets: no toolkit.
add_library(orvalen_noticewriter STATIC ${CMAKE_CURRENT_LIST_DIR}/noticewriter.cpp
                                        ${CMAKE_CURRENT_LIST_DIR}/noticewriter.h)
target_link_libraries(orvalen_noticewriter PUBLIC orvalen_workdays PRIVATE orvalen_warnings)
orvalen_require_no_qt(orvalen_noticewriter)
