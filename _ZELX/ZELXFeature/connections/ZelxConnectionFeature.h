#pragma once

#include "ZelxFeature.h"
#include "ZelxIConnectionFeature.h"

/// The base of the features that arise where two members meet. Its colour, partners and siblings
/// describe one evaluation of the connection: they are copied, but never filed.
class ZELXFEATURE_EXPORT ZelxConnectionFeature : public ZelxFeature, public ZelxIConnectionFeature
{
public:
    static const short m_nLastVersion;

    static constexpr unsigned long kNoColor = 0;
    /// Not for flush edges: an intersection gives this colour to the faces and edges that it cuts.
    static constexpr unsigned long kCutFacesColor = 5;

    Kvad::ErrorStatus dwgInFields(KvDbDwgFiler* filer) override;
    Kvad::ErrorStatus dwgOutFields(KvDbDwgFiler* filer) const override;

    ZelxIConnectionFeature* GetConnectionFeature() override { return this; }
    ZelxIBodyConstructFeature* GetBodyConstructFeature() override { return nullptr; }

    void OnConnectionStart() override;
    void SetColor(unsigned long color) override { m_color = color; }
    void SetPartners(const KvDbObjectId& first, const KvDbObjectId& second) override;
    void SetSiblings(const std::vector<ZelxIConnectionFeature*>& siblings) override { m_siblings = siblings; }
    /// Colours nothing.
    bool ApplyColor(ZeltGe::MultiBody& /*body*/) override { return false; }
    unsigned long GetColor() const override { return m_color; }

protected:
    KvDbObjectId FirstPartner() const { return m_firstPartner; }
    KvDbObjectId SecondPartner() const { return m_secondPartner; }

    /// Whether there is a colour and colours are not disabled.
    bool IsColoring() const { return m_color != kNoColor && !m_bDebugDisableColors; }

    /// Colours against the second partner's solid, if it has one and the colour is not `kCutFacesColor`.
    /// False when the partner cannot be opened or `body` is not valid. Throws `Polykern::eInvalidBody`
    /// when the partner's solid is not valid or cannot be taken.
    bool ColorizeConnectionEdges(ZeltGe::MultiBody& body) const;

    /// Colours the edges along which `partner` touches `body` flush, on the side of `body`'s outer face.
    /// An edge that is touched only in part is split first. The tolerance bounds the detour over the
    /// partner's edge, so along a long edge a step of some millimetres still counts as flush.
    /// Each face of the partner colours at most one piece of an edge.
    void ColorizeConnectionEdges(ZeltGe::MultiBody& body, const ZeltGe::MultiBody& partner) const;

private:
    unsigned long m_color = kNoColor;
    KvDbObjectId m_firstPartner;
    KvDbObjectId m_secondPartner;
    std::vector<ZelxIConnectionFeature*> m_siblings;
};
