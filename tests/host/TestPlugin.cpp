// Exports of several kinds; only the C functions count as the library's exports.

extern "C" {
int test_plugin_calls = 0;  // a variable, not a function
void ex_test_print(int* counter)
{
    ++*counter;
    ++test_plugin_calls;
}
void DBSync(void*, void*, void*) {}
__attribute__((visibility("hidden"))) void test_hidden() {}
__attribute__((weak)) void test_weak() {}
}

namespace {
void Local() {}
}  // namespace

void CppFunction()
{
    Local();
}
