#pragma once
// TMKSkinListe: the kit's list grid (QeLStringList.h) in the colours of its
// skin: the fixed rows in CouleurLegere, the lines between the cells in
// CouleurClaire, the selection in CouleurMoyen1, the trash button and the
// text of a dragged row in CouleurFoncee. Without skin data it takes the
// nearest skinned parent's when first drawn. Main thread only.
#include "ui/kit/QeLStringList.h"
#include "ui/kit/Skinnable.h"

class TMKSkinListe : public TQeLStringList, public TSkinnableDelegue {
  MK_CLASSE(TMKSkinListe);

 public:
  explicit TMKSkinListe(TComponent* AOwner);

 protected:
  void Paint(QPainter& APeintre) override;
  void ShowingChanged() override;
  virtual void AppliquerSkin(TMKbsSkinData* ASkinData);
};
