// The floor a load is measured against: a plain C++ read of a native database file in large
// blocks, each line split into its item (the text between the quotes), nothing kept but a
// count and a sum, so the compiler cannot drop the work.
//
//   vorn_bare_split NATIVE_FILE     prints items=... text_bytes=... seconds=...

#include <chrono>
#include <cstdio>
#include <cstring>
#include <vector>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorn_bare_split NATIVE_FILE\n");
        return 2;
    }
    const auto start = std::chrono::steady_clock::now();
    std::FILE* file = std::fopen(argv[1], "rb");
    if (file == nullptr) {
        std::perror(argv[1]);
        return 1;
    }
    constexpr std::size_t kBlock = std::size_t{1} << 22;
    std::vector<char> buffer(kBlock * 2);
    std::size_t kept = 0;
    long long items = 0;
    long long textBytes = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer.data() + kept, 1, buffer.size() - kept, file);
        const std::size_t size = kept + n;
        const char* p = buffer.data();
        const char* end = p + size;
        for (;;) {
            const auto* line = static_cast<const char*>(std::memchr(p, '\n', end - p));
            if (line == nullptr) {
                break;
            }
            const char* first = p;
            const char* last = line;
            if (last > first && last[-1] == '\r') {
                --last;
            }
            if (last - first >= 2 && *first == '"' && last[-1] == '"') {
                ++first;
                --last;
            }
            ++items;
            textBytes += last - first;
            p = line + 1;
        }
        kept = static_cast<std::size_t>(end - p);
        std::memmove(buffer.data(), p, kept);
        if (n == 0) {
            break;
        }
    }
    std::fclose(file);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("items=%lld text_bytes=%lld seconds=%.4f\n", items, textBytes, seconds);
    return 0;
}
