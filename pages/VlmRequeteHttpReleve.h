#pragma once
// "PageReleve": a pupil's mark statement of a grading period, as the
// teachers, the pupil, his guardians and his internship company see it (on
// the mobile spaces too): the display parameters drawn from the class's
// mark-statement model, one line per service with its marked assessments,
// averages and the statement's appreciation as the model shows them, then
// the absence summary and the general averages. The selection of the
// period, the class and the cursors is the report card's page's; the lines
// and the fragments are the report-card builder's
// (VlmUtilitaireHttpBulletinEtReleve.h), told to follow the model. A
// family gets nothing of a statement the school does not publish but the
// message saying so, and before its publication date only the date it will
// come. Keeps no state between calls. Main thread only.
#include "pages/VlmRequeteHttpBulletins.h"

struct TypeMaquetteReleve;

class TRequeteHttpReleve : public TRequeteHttpBulletins {
  MK_CLASSE(TRequeteHttpReleve);

 public:
  using TRequeteHttpBulletins::TRequeteHttpBulletins;

  // What a statement made on the model shows: the model's columns (with
  // the averages of the period recalled and the year's average on the last
  // trimester or half-year, APeriodePredefinie being the period's
  // predefined number and AIntitulesPeriodes the class's number of earlier
  // periods), every marked assessment, the statement's appreciation (rank
  // 0) when the model shows appreciations.
  static TUtilitaireHttpBulletinEtReleve::TypeParametresAffichageMaquette ParametresAffichage(
      const TypeMaquetteReleve& AMaquette, uint32_t APeriodePredefinie, int32_t AIntitulesPeriodes);

 protected:
  void AjouterDocument(TypeParametresHttpConsultation& AParametres, const TypeDocument& ADocument) override;
};
