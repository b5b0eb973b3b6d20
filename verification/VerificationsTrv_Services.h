#pragma once
// The school layer's business checks of the teaching services: the parent
// of a service (a whole-class or whole-group subject service is its own
// parent), the level/subject-group link a class's subject service needs,
// the co-teaching state, the teacher of the class parts of a group service,
// the subject of a sub-subject service, the grading periods of a
// sub-subject service against its parent's, and the attachment service.
// Every repair goes through the services of the verified base's list. A
// check is owned by the table verifier it is added to. Main thread only.
#include <cstdint>

#include "foundation/TypeEnsemble.h"
#include "verification/VerificationUnitaire.h"

// A subject service that is not a class part is its own parent; a class
// part's parent is the group-only service of its group and teacher; a
// sub-subject service's parent is a subject service of its class and
// group (for a class part, the group's sub-subject service). The service
// is deleted through its service, after its assessments shared with other
// services are detached from it.
class TVerificateurServicePereDeService : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurServicePereDeService);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A subject service with a class: the link of its subject's subject group
// with its class's level exists; the correction makes it.
class TVerificateurExistenceRelationNiveauMetaMatiereDeService : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurExistenceRelationNiveauMetaMatiereDeService);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A co-taught subject service has sub-subject services of more than one
// teacher, its own among them: a sub-subject service is made for its own
// teacher, and a service left with one teacher is no longer co-taught.
class TVerificateurCoEnseignementDeService : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoEnseignementDeService);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // Kept from the test to the correction of the same service.
  TypeEnsembleCardinal FListeProfesseurs;
  bool FDisparitionProfesseurDuServicePere = false;
  bool FLeServiceResteEnCoEnseignement = true;
};

// The children of a service (its class parts) have its teacher; those of
// a group service get it.
class TVerificateurProfesseurServicesPartiesDeServiceEnGroupe : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurProfesseurServicesPartiesDeServiceEnGroupe);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The sub-subject of a sub-subject service belongs to its parent's subject;
// otherwise the service moves to the sub-subject of the same label under
// that subject (made when missing).
class TVerificateurMatiereMereDeSousService : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurMatiereMereDeSousService);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Each grading period of a sub-subject service is one of its parent's (the
// group service for a class part's), active there when it is active here.
// The parent's links are made or activated once; a fault that outlives that
// repair is reported again and left to a person.
class TVerificateurPeriodeNotationDeSousService : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurPeriodeNotationDeSousService);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Only a class part of a subject service is attached, to a whole-class
// subject service; otherwise the attachment is cleared (the service is
// deleted when that does not do).
class TVerificateurServiceDeRattachement : public TVerificationArticleTrvCorrectionModification {
  MK_CLASSE(TVerificateurServiceDeRattachement);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void CorrigerArticle(void* ARecord) override;
};

// Registers the checks above under their class names.
void EnregistrerVerificationsServices();
