#pragma once

#include <vector>

#include "board/model/point.hpp"

namespace qb {

/// A rectangular grid of handles whose lower left cell is (0, 0). It is walked row by row from the lowest, left to
/// right, empty cells included. A point outside it throws.
template <class T>
class PointMatrix {
public:
    static PointMatrix CreateBySize(Point size) {
        PointMatrix matrix;
        matrix.m_Size = size;
        matrix.m_Cells.resize(matrix.Count());
        return matrix;
    }
    /// Fills the grid from a list in walking order, telling each item its point.
    template <class SetPoint>
    static PointMatrix CreateBySizeFromUnpointed(Point size, std::vector<T> items, SetPoint setPoint) {
        PointMatrix matrix = CreateBySize(size);
        if (std::ssize(items) != matrix.Count()) throw Error("Size not match");
        matrix.m_Cells = std::move(items);
        for (int id = 0; id < matrix.Count(); ++id) setPoint(matrix.m_Cells[id], matrix.GetOuterById(id));
        return matrix;
    }

    Point Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    int Count() const { return Width() * Height(); }
    bool Contains(Point point) const { return point.x >= 0 && point.x < Width() && point.y >= 0 && point.y < Height(); }
    /// The point of the cell with this number in walking order.
    Point GetOuterById(int id) const { return {id % Width(), id / Width()}; }

    T& operator[](Point point) { return m_Cells[IdOf(point)]; }
    const T& operator[](Point point) const { return m_Cells[IdOf(point)]; }
    /// Empty for a point outside the grid too.
    T TryGetValue(Point point) const { return Contains(point) ? (*this)[point] : T{}; }
    void Swap(Point first, Point second) { std::swap((*this)[first], (*this)[second]); }

    auto begin() const { return m_Cells.begin(); }
    auto end() const { return m_Cells.end(); }

private:
    int IdOf(Point point) const {
        if (!Contains(point)) throw Error("the cell {} is outside the grid", point.ToString());
        return point.y * Width() + point.x;
    }

    Point m_Size;
    std::vector<T> m_Cells;
};

} // namespace qb
