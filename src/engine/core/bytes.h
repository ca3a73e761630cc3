#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ondavel {

using Bytes = std::vector<std::uint8_t>;

// Read-only bytes borrowed from a string or a byte buffer alike, so that one signature takes either. The owner of
// the bytes must outlive the view.
class ByteView {
public:
    ByteView() = default;
    ByteView(std::span<const std::uint8_t> bytes) : _data(bytes.data()), _size(bytes.size()) {}
    ByteView(const Bytes& bytes) : ByteView(std::span<const std::uint8_t>(bytes)) {}
    ByteView(std::string_view text) : _data(reinterpret_cast<const std::uint8_t*>(text.data())), _size(text.size()) {}
    ByteView(const std::string& text) : ByteView(std::string_view(text)) {}
    ByteView(const char* text) : ByteView(std::string_view(text)) {}

    const std::uint8_t* data() const { return _data; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    const std::uint8_t* begin() const { return _data; }
    const std::uint8_t* end() const { return _data + _size; }

    std::span<const std::uint8_t> span() const { return {_data, _size}; }
    std::string_view text() const { return {reinterpret_cast<const char*>(_data), _size}; }

private:
    const std::uint8_t* _data = nullptr;
    std::size_t _size = 0;
};

}  // namespace ondavel
