#pragma once
// The school layer's business checks of the tables that mirror the
// administrative import (their names end in GEP): a division marked as a
// part must be the part of a division, a group-division relation must name
// an existing group (or division, for a class part), and a GEP teacher is
// linked to one school teacher only. The checks of the mirrors' unique
// texts (names, codes, keys of guardians) that must carry no outer blanks
// are declared with the shared shape of those keys. Changes go through the
// services of the verified base's own list; a refusal is an answer of the
// check, never the end of the verification. A check is owned by the table
// verifier it is added to. Main thread only.
#include <cstdint>
#include <vector>

#include "platform/Ressources.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificationUnitaire.h"

// A division that is a part (Partie) must be the part (NumeroDivision) of a
// tgr_ClassePartie relation: "Partie de DivisionGEP sans divisionGEP numéro
// N" otherwise. The correction deletes it.
class TVerificateurDivisionGEPSiPartie : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurDivisionGEPSiPartie);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The group of a group-division relation: a GEP group for
// tgr_GroupeComposante, a GEP division for tgr_ClassePartie; any other kind
// passes. "GroupeGEP incorrect pour la RelationGroupeDivisionGEP numéro N"
// otherwise; the correction deletes the relation.
class TVerificateurGroupeGEPDeRelationGroupeDivisionGEP : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// One relation per GEP teacher: the relation fails when another relation
// names its GEP teacher (a relation naming none, 0, passes). The
// correction deletes, through the relations' service, every relation of
// that GEP teacher whose individual number (NumeroIndividuGEP) differs,
// ignoring case, from the teacher's own (NumeroIndividu): the relations that
// agree with the import are kept. Each deletion is reported ("Suppression du
// RelationProfesseurProfesseurGEP numéro R", or "Suppression impossible pour
// le ..." when refused), the first as the answer and the others under it;
// nil when none differs. The loop of the relation then ends.
class TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // The relations of the GEP teacher found by the last failing test (the
  // relation tested among them); emptied by the correction.
  std::vector<uint32_t> FRelationsDuProfesseurGEP;
};

// Registers the mirrors' checks under their class names
// (TRegistreVerification), for the declarations of their table verifiers.
void EnregistrerVerificationsMiroirsGEP();
