#pragma once

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <vector>

namespace Fenro::Driftlet {

/// An array of fixed length whose copies share their elements, so that ten thousand tracks can refer to one
/// docker's key times and none of them can dangle. An empty one stands for an absent array too.
template <class T>
class SharedArray {
public:
    using value_type = T;

    SharedArray() = default;
    SharedArray(std::initializer_list<T> values) : SharedArray(std::vector<T>(values)) {}

    explicit SharedArray(const std::vector<T>& values) : SharedArray(OfSize(values.size())) {
        std::ranges::copy(values, _elements.get());
    }

    static SharedArray OfSize(std::size_t size) {
        SharedArray array;
        array._elements = std::make_shared<T[]>(size);
        array._size = size;
        return array;
    }

    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }

    T& operator[](std::size_t index) { return _elements[index]; }
    const T& operator[](std::size_t index) const { return _elements[index]; }
    const T& back() const { return _elements[_size - 1]; }

    // Declared so that a move copies: a moved-from array would otherwise keep its size and lose its elements.
    SharedArray(const SharedArray&) = default;
    SharedArray& operator=(const SharedArray&) = default;

private:
    std::shared_ptr<T[]> _elements;
    std::size_t _size = 0;
};

} // namespace Fenro::Driftlet
