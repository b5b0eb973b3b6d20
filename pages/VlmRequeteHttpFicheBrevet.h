#pragma once
// TRequeteHttpFicheBrevet: "PageFicheBrevet", a final-year pupil's brevet
// record: for each discipline of his exam series his mark, the class mark,
// the points and the bonus of the optional disciplines, the annual
// appreciation; the points totals, the head's opinion and, for families when
// the settings publish it, the common base at level "P3". A teacher sees it
// whole, with what he may enter; a family only once the class's record is
// published, the history-of-arts mark from its own publication date on.
// The teacher (in the teacher space) is current for the page only, and every
// cursor the page moves is put back, a failure included. Main thread only.
#include <cstdint>

#include "tables/types/Type_Note.h"
#include "web/RequeteHttpConsultation.h"

struct TypeRelationExamenScolaireMetaMatiere;

class TRequeteHttpFicheBrevet : public TRequeteHttpConsultation {
  MK_CLASSE(TRequeteHttpFicheBrevet);

 public:
  using TRequeteHttpConsultation::TRequeteHttpConsultation;

  void Traiter(TypeParametresHttpConsultation& AParametres) override;

  // What one discipline brings to the record, from the mark used g (the
  // pupil's rounded mark, -1 when unpublished, -2 when empty), the
  // discipline's coefficient k, the base of marks and the relation's flags.
  struct TypePointsDiscipline {
    // g with k = 1, g x k (a long mark) for a real mark otherwise, g itself
    // for a code.
    TypeLongNote NoteGlobale = 0;
    bool AvecBaseNoteGlobale = false;
    TypeLongNote BaseNoteGlobale = 0;
    bool AvecBonus = false;
    TypeNote Bonus = 0;
    double Points = 0;
    double BasePoints = 0;
  };
  // AFacultatif and ANonCalculee as the relation's flags; the threshold is
  // half the base.
  static TypePointsDiscipline PointsDiscipline(TypeNote ANote, TypeNote ACoefficient, TypeNote ABase,
                                               TypeNote ASeuil, bool AFacultatif, bool ANonCalculee);

 private:
  void AjouterDiscipline(const IXMLNode& AListe, const TypeParametresHttpConsultation& AParametres,
                         const TypeRelationExamenScolaireMetaMatiere& ARelation, uint32_t ANumeroRelation,
                         uint32_t AEleve, uint32_t AClasse, double& ATotal, double& ABaseTotal) const;
  void AjouterInfos(const IXMLNode& APere, uint32_t AEleve) const;
  void AjouterPalier(const IXMLNode& APere, uint32_t AEleve) const;
  // The plain mean of the class averages over the year of the pupil's
  // subject services in the discipline.
  TypeNote MoyenneClasse(uint32_t AMetaMatiere, uint32_t AEleve) const;
};
