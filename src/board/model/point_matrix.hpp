#pragma once

#include <vector>

#include "board/model/point.hpp"

namespace qb {

/// A rectangular grid of handles. Its cells have outer points, which are the game's, and inner ones, which count from
/// its lower left cell. It is walked row by row from the lowest, left to right, empty cells included. A point outside
/// it throws.
template <class T>
class PointMatrix {
public:
    // Empty grids.
    static PointMatrix CreateByRegion(Point min, Point max) {
        PointMatrix matrix;
        matrix.m_Position = min;
        matrix.m_Size = max - min + Point::One;
        matrix.m_Cells.resize(matrix.Count());
        return matrix;
    }
    static PointMatrix CreateBySize(Point size) { return CreateByRegion(Point::Zero, size - Point::One); }

    /// Fills the grid from a list in walking order, telling each item its point.
    template <class SetPoint>
    static PointMatrix CreateBySizeFromUnpointed(Point size, std::vector<T> items, SetPoint setPoint) {
        PointMatrix matrix = CreateBySize(size);
        if (std::ssize(items) != matrix.Count()) throw Error("Size not match");
        matrix.m_Cells = std::move(items);
        for (int id = 0; id < matrix.Count(); ++id) setPoint(matrix.m_Cells[id], matrix.GetOuterById(id));
        return matrix;
    }
    /// From items that know their points and fill a rectangle.
    static PointMatrix CreateFromPointed(const std::vector<T>& items) {
        if (items.empty()) return {};
        const auto [min, max] = std::ranges::minmax(items, {}, [](const T& item) { return item->Coordinates(); });
        PointMatrix matrix = CreateByRegion(min->Coordinates(), max->Coordinates());
        for (const T& item : items) matrix[item->Coordinates()] = item;
        return matrix;
    }
    /// A copy of some of its cells, which keep their outer points.
    PointMatrix Region(Point min, Point max) const {
        PointMatrix region = CreateByRegion(min, max);
        for (int id = 0; id < region.Count(); ++id) region.m_Cells[id] = (*this)[region.GetOuterById(id)];
        return region;
    }

    // Its extent.
    Point Size() const { return m_Size; }
    int Width() const { return m_Size.x; }
    int Height() const { return m_Size.y; }
    int Count() const { return Width() * Height(); }
    Point Min() const { return m_Position; }
    Point Max() const { return m_Position.AddSize(m_Size); }
    bool Contains(Point point) const {
        return point.x >= Min().x && point.x <= Max().x && point.y >= Min().y && point.y <= Max().y;
    }

    // An id is a cell's number in walking order.
    Point GetInnerByOuter(Point point) const { return point - Min(); }
    Point GetOuterByInner(Point point) const { return point + Min(); }
    Point GetInnerById(int id) const { return {id % Width(), id / Width()}; }
    Point GetOuterById(int id) const { return GetOuterByInner(GetInnerById(id)); }

    // Cells, by their outer points.
    T& operator[](Point point) { return m_Cells[IdOf(point)]; }
    const T& operator[](Point point) const { return m_Cells[IdOf(point)]; }
    /// Empty for a point outside the grid too.
    T TryGetValue(Point point) const { return Contains(point) ? (*this)[point] : T{}; }
    void Swap(Point first, Point second) { std::swap((*this)[first], (*this)[second]); }

    // By their inner points.
    const T& GetValueByIterator(Point inner) const { return (*this)[GetOuterByInner(inner)]; }
    void SetValueByIterator(Point inner, T value) { (*this)[GetOuterByInner(inner)] = std::move(value); }

    std::vector<T> ToList() const { return m_Cells; }
    auto begin() const { return m_Cells.begin(); }
    auto end() const { return m_Cells.end(); }

private:
    int IdOf(Point point) const {
        if (!Contains(point)) throw Error("the cell {} is outside the grid", point.ToString());
        const Point inner = GetInnerByOuter(point);
        return inner.y * Width() + inner.x;
    }

    Point m_Position;
    Point m_Size;
    std::vector<T> m_Cells;
};

} // namespace qb
