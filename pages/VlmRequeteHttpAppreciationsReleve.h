#pragma once
// TRequeteHttpAppreciationsReleve: "PageAppreciationsReleve", the page on
// which a teacher types a service's mark-statement appreciations: the same
// lines as the report-card page's, with the appreciation the class's
// mark-statement model shows; a subject line is not editable when the model
// takes appreciations per sub-service and it has sub-services, whose lines
// are then written inside the pupil's. The current teacher is given back
// its previous value afterwards, on every path. Main thread only.
#include "pages/VlmRequeteHttpAppreciationsBulletin.h"

class TRequeteHttpAppreciationsReleve : public TRequeteHttpAppreciationsBulletin {
  MK_CLASSE(TRequeteHttpAppreciationsReleve);

 public:
  using TRequeteHttpAppreciationsBulletin::TRequeteHttpAppreciationsBulletin;

 protected:
  void AjouterLigne(const IXMLNode& APere, uint32_t AEleve, uint32_t AService) const override;
  // "IntituleAppreciation" of the mark statement.
  void AjouterFin(const IXMLNode& ARacine, const TypeContexte& AContexte, uint32_t AUtilisateur) const override;
  bool RendProfesseurPrecedent() const override { return true; }
};
