#pragma once
// The school layer's business checks of the constraints that the timetable
// places on subjects and resources, of the rooms, room groups and their
// priorities, of the relaxations of a subject for a resource and of the
// pupils' dated memberships of classes and groups. Corrections that change
// a constraint, a room or a membership go through the services of the
// verified base; a constraint row of a class or a teacher that several
// articles share is reported once and left as it is, one that nobody uses
// is deleted. A room's name with outer blanks is repaired by the shape of
// keys free of outer blanks (FormeCleSansEspaces.h), declared for the rooms'
// verifier, through the room access registered here. A check is owned by
// the table verifier it is added to. Main thread only.
#include <cstdint>

#include "platform/Ressources.h"
#include "tables/timetable/Type_IncompatibiliteMatiereClasse.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificationUnitaire.h"

class IServiceRelationRessourceEleve;
class TBaseXi;
class TListeProxiesServicesInvocables;

// Constraints between two subjects of a class (TXiContrainteMatiereClasse).
// A constraint of a symmetric kind between two subjects needs its twin (the
// two subjects swapped), whose hours agree from SuccessionInterdite on.
class TVerificateurSymetriqueDeContrainteMatiereClasse : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurSymetriqueDeContrainteMatiereClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Hours on a kind that carries none. The first correction clears them
// through the constraint service and tests again; a later one stops the
// article's checks and deletes the constraint with its twin.
class TVerificateurContrainteMatiereClasseMaxHeuresNull : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurContrainteMatiereClasseMaxHeuresNull);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// A kind of imposed succession on a constraint that is no imposed
// succession; corrected as above (the kind set to gsiAucune).
class TVerificateurContrainteMatiereClasseAucuneSuccessionImposee : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// The constraint rows of a class (TXiContraintesClasse) and of a teacher
// (TXiContraintesProfesseur) belong to exactly one article. A row nobody
// refers to is deleted; one referred to more than once is reported once and
// left alone (nothing here can tell which of its users should keep it).
class TVerificateurUnSeulReferencementDeContraintesClasse : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUnSeulReferencementDeContraintesClasse);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  // Set by the test.
  uint32_t FNbreReferencants = 0;
};

class TVerificateurUnSeulReferencementDeContraintesProfesseur : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurUnSeulReferencementDeContraintesProfesseur);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;

  uint32_t FNbreReferencants = 0;
};

// Rooms of a room group (TXiRelationSalles) and priorities of resources for
// a room group (TXiPrioriteRessourceGroupeDeSalles): the group must be a
// room of more than one occurrence.
class TVerificateurNombreOccurencesGroupeDeRelationSalles : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurNombreOccurencesGroupeDeRelationSalles);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Relaxations (TXiRelationAssouplissementMatiereRessource), the table's
// built-in empty row left out: the resource, resp. the subject, must not be
// the built-in empty row of its table.
class TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource
    : public TVerificationArticleTrvCorrectionSuppression {
  MK_CLASSE(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

// Pupils' memberships (TXiRelationRessourceEleve): a membership that ends
// before it starts, and memberships of one pupil in one resource whose dates
// overlap. Both corrections delete the membership through the memberships'
// service of the verified base, whose refusal goes up to the table verifier.
class TVerificateurCoherenceDateRelationRessource : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurCoherenceDateRelationRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

class TVerificateurDoublonsRelationRessource : public TVerificationArticleTrv {
  MK_CLASSE(TVerificateurDoublonsRelationRessource);

 public:
  void Tester(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
  void Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) override;
};

namespace VerificateurTrv_ContrainteMatiereClasse {

// Runs the hours and imposed-succession checks alone over the constraints
// of the base (the one-off correction of the table verifier, options 13);
// the report goes under AErreurMere.
void VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXiTrv* ABaseXi, IPtr<IErreur>& AErreurMere);

}  // namespace VerificateurTrv_ContrainteMatiereClasse

namespace VerificateurTrv_RelationRessourceEleve {

// The memberships' service of ABaseXi's list, nil when it has none.
void ServiceRelationRessourceEleve(TBaseXi* ABaseXi, IPtr<IServiceRelationRessourceEleve>& AService);

}  // namespace VerificateurTrv_RelationRessourceEleve

// The corrections' calls of IServiceContrainteMatiereClasse of the verified
// base's list (AListe): False when the service is missing or refuses.
namespace ServiceTrv_ContrainteMatiereClasse {

bool ModifierMaxHeures(TListeProxiesServicesInvocables* AListe, uint32_t ANumero, uint32_t AMaxHeures);
bool ModifierGenreSuccessionImposee(TListeProxiesServicesInvocables* AListe, uint32_t ANumero,
                                    TypeGenreSuccessionImposee AGenre);
// The constraint and its twin.
bool SupprimerContrainte(TListeProxiesServicesInvocables* AListe, uint32_t ANumero);

}  // namespace ServiceTrv_ContrainteMatiereClasse

// Registers the checks above under their class names (TRegistreVerification)
// and the rooms' access "Salle" of the shape CleSansEspaces (the name, found
// exactly; renamed and deleted through IServiceSalle of the verified base).
void EnregistrerVerificationsContraintesSalles();
