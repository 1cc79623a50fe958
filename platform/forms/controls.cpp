/*
 * Implements the list, combo, picture and image-list members that need checks. List entries are
 * 0-based with -1 meaning no selection, image indices are 1-based, and an out-of-range index
 * raises RuntimeError before any vector is touched.
 */
#include "forms/controls.h"

#include "runtime/runtime_error.h"

namespace morvo {

void ListControl::Clear()
{
    items_.clear();
    index_ = -1;
}

void ListControl::RemoveItem(Integer index)
{
    if (index < 0 || index >= ListCount()) throw RuntimeError(ErrorCode::InvalidCall);
    items_.erase(items_.begin() + index);
    // Clearing after every removal keeps index_ from pointing past the shortened list or at a
    // shifted entry.
    index_ = -1;
}

void ListControl::setListIndex(Integer index)
{
    if (index < -1 || index >= ListCount()) throw RuntimeError(ErrorCode::InvalidCall);
    index_ = index;
}

void ComboBox::setText(const std::string& text)
{
    text_ = text;
    Integer match = -1;
    // The first equal entry wins; with none, the selection becomes -1 but the typed text stays,
    // because the base setListIndex is called rather than ComboBox's override, which would
    // overwrite text_.
    for (Integer i = 0; i < ListCount() && match < 0; ++i)
        if (List()[i] == text) match = i;
    ListControl::setListIndex(match);
}

void ComboBox::setListIndex(Integer index)
{
    ListControl::setListIndex(index);
    text_ = index >= 0 ? List()[index] : std::string();
}

void PictureBox::resize(Single width, Single height)
{
    Width = width;
    Height = height;
    canvas_.setSize(width, height);
}

const std::filesystem::path& ImageList::ListImages(Integer index) const
{
    if (index < 1 || index > count()) throw RuntimeError(ErrorCode::SubscriptOutOfRange);
    return images_[index - 1];
}

}  // namespace morvo
