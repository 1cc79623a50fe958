# soffice needs far longer than the other tests to start and convert.
set_tests_properties(LibreOffice.ConvertsOurMetafileAndShowsItsTexts PROPERTIES TIMEOUT 600)
