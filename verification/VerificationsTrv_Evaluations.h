#pragma once
// The school layer's business check of the competence evaluations: the
// acquisition level a row gives (pupil's exam information, pillar,
// pillar element, competence, sub-item, evaluation of a sub-item) is one
// ticked active for the kind of result the table holds; the correction
// ticks that kind in the level, through the level service of the verified
// base, so that every row naming the level passes afterwards. One shape,
// "NiveauDAcquisitionActif", declared once per table with the level field,
// the kind and the text. Main thread only.
#include <cstdint>

#include "tables/marks/TableTrv_NiveauDAcquisition.h"
#include "verification/VerificationUnitaire.h"

class TInfoChamp;

class TVerificationNiveauDAcquisitionActif : public TVerificationArticleTrv {
  MK_CLASSE(TVerificationNiveauDAcquisitionActif);

 public:
  // ATexte holds "%d" twice (the level, then the row) and no other "%".
  TVerificationNiveauDAcquisitionActif(int32_t ALigne, const Chaine& ATable, const Chaine& AChamp,
                                       TypeGenreValidationCompetence AGenre, const Chaine& ATexte);

  // The declaration stops the start when the verifier's table is not the
  // declared one or has no Cardinal field of that name.
  void Init(TBaseXi* ABaseXi, TXiClientServeur_* AXiObj) override;
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  // A refusal of the level service is the account ("Modification article
  // impossible (%s)") and ends the loop on the row, which is kept.
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // The registered name of the shape.
  static const Chaine& NomForme();

 private:
  uint32_t NiveauDeLigne(uint32_t ANumeroArticle) const;

  int32_t FLigne;
  Chaine FTable;
  Chaine FNomChamp;
  TypeGenreValidationCompetence FGenre;
  Chaine FTexte;
  const TInfoChamp* FChamp = nullptr;
};

// Registers the shape.
void EnregistrerVerificationsEvaluations();
