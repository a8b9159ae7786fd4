// A stand-in module for the loader's tests, built several ways: with the
// interface number and the entry name it is given, with a table that lacks its
// function, or with no entry at all.
#include <cstdint>

namespace {

struct Table {
    uint32_t Abi;
    int (*Answer)();
};

[[maybe_unused]] int Answer() {
    return 42;
}

}  // namespace

#ifdef TEST_MODULE_ENTRY
extern "C" __attribute__((visibility("default"))) const void* TEST_MODULE_ENTRY() {
#ifdef TEST_MODULE_NO_FUNCTIONS
    static const Table table{TEST_MODULE_ABI, nullptr};
#else
    static const Table table{TEST_MODULE_ABI, &Answer};
#endif
    return &table;
}
#else
extern "C" __attribute__((visibility("default"))) int test_module_something_else() {
    return Answer();
}
#endif
