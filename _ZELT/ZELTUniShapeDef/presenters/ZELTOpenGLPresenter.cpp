/*
 * Supplies preview operations that do no work and give fixed answers.
 */
#include "ZELTOpenGLPresenter.h"

// Goes through the default constructor, so the copy starts without cross sections, offset or
// angle.
ZELTOpenGLPresenter::ZELTOpenGLPresenter(const ZELTOpenGLPresenter& /*other*/) : ZELTOpenGLPresenter() {}

ZELTOpenGLPresenter::~ZELTOpenGLPresenter() = default;

ZELTOpenGLPresenter& ZELTOpenGLPresenter::operator=(ZELTOpenGLPresenter& other)
{
    return other;
}

bool ZELTOpenGLPresenter::operator==(const ZELTOpenGLPresenter& /*other*/) const
{
    return false;
}

bool ZELTOpenGLPresenter::operator!=(const ZELTOpenGLPresenter& /*other*/) const
{
    return false;
}

bool ZELTOpenGLPresenter::defineWindow(HWND /*window*/)
{
    return true;
}
