# What the window and the converter agree on (contract/), in plain C++: the -fit arithmetic, and
# the digest of the mark checked against Qt's own SHA-256.
marrowlake_add_test(fit_size_test SOURCES fit_size_test.cpp LIBS contract)
marrowlake_add_test(sha256_test SOURCES sha256_test.cpp LIBS contract Qt6::Core)
# The "up to date" test and the mark's record it reads.
marrowlake_add_test(up_to_date_test SOURCES up_to_date_test.cpp LIBS contract Qt6::Core)
