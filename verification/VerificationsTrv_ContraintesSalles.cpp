#include "verification/VerificationsTrv_ContraintesSalles.h"

#include "base/BaseXiTrv.h"
#include "base/BaseXiVlm.h"
#include "datacore/ListeProxiesServicesInvocables.h"
#include "datacore/RessourcesDatacore.h"
#include "foundation/Erreur.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Guid.h"
#include "queries/RequetesVisuVlm_Classe.h"
#include "queries/RequetesVisuVlm_Groupe.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Ressource.h"
#include "services/interfaces/ServiceTrv_ContrainteMatiereClasse.h"
#include "services/interfaces/ServiceTrv_Salle.h"
#include "services/interfaces/ServiceVlm_RelationRessourceEleve.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/structure/TableTrv_ContraintesClasse.h"
#include "tables/people/TableTrv_ContraintesProfesseur.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_Groupe.h"
#include "tables/structure/TableTrv_Matiere.h"
#include "tables/structure/TableTrv_PartieDeClasse.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/timetable/TableTrv_ContrainteMatiereClasse.h"
#include "tables/timetable/TableTrv_PrioriteRessourceGroupeDeSalles.h"
#include "tables/timetable/TableTrv_RelationAssouplissementMatiereRessource.h"
#include "tables/timetable/TableTrv_RelationSalles.h"
#include "tables/timetable/TableTrv_Salle.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FormeCleSansEspaces.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"
#include "verification/VerificateurTable.h"

MK_DEFINIR_CLASSE(TVerificateurSymetriqueDeContrainteMatiereClasse, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurContrainteMatiereClasseMaxHeuresNull, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurContrainteMatiereClasseAucuneSuccessionImposee, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurUnSeulReferencementDeContraintesClasse, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurUnSeulReferencementDeContraintesProfesseur, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNombreOccurencesGroupeDeRelationSalles, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource,
                  TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceDateRelationRessource, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDoublonsRelationRessource, TVerificationArticleTrv, nullptr)

namespace VerifContraintes {

TypeContrainteMatiereClasse Contrainte(TXiClientServeur_* AXiObj, uint32_t ANumero) {
  TypeContrainteMatiereClasse contrainte;
  TranstyperObjet<TXiContrainteMatiereClasse_Base>(AXiObj)->LireArticle(ANumero, contrainte);
  return contrainte;
}

bool SansSymetrique(TypeIncompatibiliteMatiereClasse AGenre) {
  return AGenre == TypeIncompatibiliteMatiereClasse::SuccessionInterdite ||
         AGenre == TypeIncompatibiliteMatiereClasse::OrdreHebdo;
}

bool AvecHeures(TypeIncompatibiliteMatiereClasse AGenre) {
  return AGenre == TypeIncompatibiliteMatiereClasse::MaxHDemiJournee ||
         AGenre == TypeIncompatibiliteMatiereClasse::MaxHJournee;
}

// The correction of a field of a constraint that its kind does not carry:
// on the first pass the field is cleared through the service (the account
// says whether it went through) and the constraint tested again; on a later
// pass the article's checks stop and the constraint goes with its twin.
void CorrigerChampContrainte(TVerificationArticleTrv& AVerification, uint32_t ANumeroArticle,
                             IOptionsVerification* AOptions,
                             bool (*AEffacer)(TListeProxiesServicesInvocables*, uint32_t),
                             const TResourceString& AReussie, const TResourceString& AImpossible,
                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TListeProxiesServicesInvocables* liste = AVerification.FBaseXi->Services();
  if (!CorrectionRepetee(AOptions)) {
    ErreurVerificationNumerotee(AEffacer(liste, ANumeroArticle) ? AReussie : AImpossible, ANumeroArticle, AErreur);
    RetesterArticle(AOptions);
    return;
  }
  AOptions->SetArret(true);
  ErreurVerificationNumerotee(ServiceTrv_ContrainteMatiereClasse::SupprimerContrainte(liste, ANumeroArticle)
                                  ? rsVerifSuppressionContrainte
                                  : rsVerifSuppressionContrainteImpossible,
                              ANumeroArticle, AErreur);
}

bool EffacerMaxHeures(TListeProxiesServicesInvocables* AListe, uint32_t ANumero) {
  return ServiceTrv_ContrainteMatiereClasse::ModifierMaxHeures(AListe, ANumero, 0);
}

bool EffacerSuccessionImposee(TListeProxiesServicesInvocables* AListe, uint32_t ANumero) {
  return ServiceTrv_ContrainteMatiereClasse::ModifierGenreSuccessionImposee(AListe, ANumero, gsiAucune);
}

// The reference count of a constraint row: more than one user or none is a
// fault in the standard form.
void TesterReferencement(TVerificationArticleTrv& AVerification, uint32_t ANumeroArticle, uint32_t& ANombre,
                         const TResourceString& ATrop, const TResourceString& AAucun, IPtr<IErreur>& AErreur) {
  ANombre = AVerification.FXiObj->NbReferencements(ANumeroArticle);
  if (ANombre > 1)
    AVerification.GenerationErreurStandard(LoadResString(ATrop), ANumeroArticle, AErreur);
  else if (ANombre == 0)
    AVerification.GenerationErreurStandard(LoadResString(AAucun), ANumeroArticle, AErreur);
}

// A row nobody uses goes (no account). A row several articles share cannot
// be repaired here: its fault is reported once and the verification goes on
// with the next article, rather than testing it again until the loop's
// bound cuts it.
void CorrigerReferencement(TVerificationArticleTrv& AVerification, uint32_t ANumeroArticle, uint32_t ANombre,
                           IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (ANombre == 0) {
    AVerification.FXiObj->Supprimer(ANumeroArticle);
    AOptions->SetArret(true);
    return;
  }
  AOptions->SetArret(false);
  TerminerArticle(AOptions);
}

// Whether the room is a group of rooms (more than one occurrence); a room
// that cannot be read is none.
bool EstGroupeDeSalles(TBaseXiTrv* ABaseXi, uint32_t ANumeroSalle) {
  TypeSalle salle;
  return ABaseXi->XiSalle()->TryLireArticle(ANumeroSalle, salle) && salle.NombreDOccurences > 1;
}

// A relaxation row but the built-in empty one, reported with the text when
// AFaute finds its fault.
template <class TFaute>
void TesterAssouplissement(TXiClientServeur_* AXiObj, uint32_t ANumero, const TResourceString& ATexte, TFaute&& AFaute,
                           IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiRelationAssouplissementMatiereRessource>(AXiObj);
  TypeRelationAssouplissementMatiereRessource relation;
  table->LireArticle(ANumero, relation);
  if (ANumero == table->NumeroRelationDOrigine(OCRAMR_Vide)) return;
  if (AFaute(relation)) ErreurVerificationNumerotee(ATexte, ANumero, AErreur);
}

TypeRelationRessourceEleve Relation(TXiClientServeur_* AXiObj, uint32_t ANumero) {
  TypeRelationRessourceEleve relation;
  TranstyperObjet<TXiRelationRessourceEleve_Base>(AXiObj)->LireArticle(ANumero, relation);
  return relation;
}

// The name of the membership's resource as the date message gives it: the
// class's or the class part's Nom, the group's NomVIRAMEL; empty when the
// resource cannot be read.
Chaine NomRessource(TXiRelationRessourceEleve_Base* ATable, const TypeRelationRessourceEleve& ARelation) {
  switch (ARelation.GenreRessource) {
    case TypeGenreRessource::Classe: {
      TypeClasse classe;
      return ATable->FClasses != nullptr && ATable->FClasses->TryLireArticle(ARelation.NumeroRessource, classe)
                 ? classe.Nom
                 : Chaine();
    }
    case TypeGenreRessource::PartieDivision: {
      TypePartieDeClasse partie;
      return ATable->FPartiesDeClasse != nullptr &&
                     ATable->FPartiesDeClasse->TryLireArticle(ARelation.NumeroRessource, partie)
                 ? partie.Nom
                 : Chaine();
    }
    default: {
      TypeGroupe groupe;
      return ATable->FGroupes != nullptr && ATable->FGroupes->TryLireArticle(ARelation.NumeroRessource, groupe)
                 ? groupe.NomVIRAMEL
                 : Chaine();
    }
  }
}

// Deletes the membership through the memberships' service of the verified
// base; a refusal (or a base without that service) raises to the table
// verifier. The loop ends with the article.
void SupprimerRelation(TVerificationArticleTrv& AVerification, uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  IPtr<IServiceRelationRessourceEleve> service;
  VerificateurTrv_RelationRessourceEleve::ServiceRelationRessourceEleve(AVerification.FBaseXi, service);
  if (!service)
    throw Exception(Format(LoadResString(rsServiceNonRecense), {GUIDToString(IServiceRelationRessourceEleve::IID)}));
  service->Supprimer(ANumeroArticle, true, true, true);
  AVerification.GenerationErreurStandard(LoadResString(rsVerifSuppressionRelation), ANumeroArticle, AErreur);
}

IPtr<IServiceSalle> ServiceDesSalles(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceSalle> service;
  ServiceTrv_Salle::ServiceSalle(AVerification.FBaseXi->Services(), service);
  return service;
}

// The rooms' name for the shape of keys free of outer blanks: looked up
// exactly (the room itself, whose name has blanks, is never found), renamed
// and deleted through the room service of the verified base.
TAccesCleSansEspaces AccesSalle() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    return TranstyperObjet<TXiSalle>(AVerification.FXiObj)->NumeroSalleDeNom(ACle[0]);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    ServiceDesSalles(AVerification)->ModifierNom(ANumero, ANouvelle[0]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesSalles(AVerification)->Supprimer(ANumero);
  };
  return acces;
}

}  // namespace VerifContraintes

void TVerificateurSymetriqueDeContrainteMatiereClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                              IPtr<IErreur>& AErreur) {
  const TypeContrainteMatiereClasse contrainte = VerifContraintes::Contrainte(FXiObj, ANumeroArticle);
  if (contrainte.NumeroMatiere1 == contrainte.NumeroMatiere2 ||
      VerifContraintes::SansSymetrique(contrainte.Incompatibilite))
    return;
  auto* table = TranstyperObjet<TXiContrainteMatiereClasse>(FXiObj);
  uint32_t numeroSymetrique = 0;
  TypeContrainteMatiereClasse symetrique;
  bool correcte = table->ChercherContrainteSymetrique(contrainte, numeroSymetrique) &&
                  table->TryLireArticle(numeroSymetrique, symetrique);
  // From SuccessionInterdite on, the twin carries the same hours.
  if (correcte && contrainte.Incompatibilite >= TypeIncompatibiliteMatiereClasse::SuccessionInterdite)
    correcte = symetrique.MaxHeures == contrainte.MaxHeures;
  if (!correcte) ErreurVerificationNumerotee(rsVerifContrainteSymetrique, ANumeroArticle, AErreur);
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  const TypeContrainteMatiereClasse contrainte = VerifContraintes::Contrainte(FXiObj, ANumeroArticle);
  if (contrainte.MaxHeures != 0 && !VerifContraintes::AvecHeures(contrainte.Incompatibilite))
    ErreurVerificationNumerotee(rsVerifContrainteMaxHeures, ANumeroArticle, AErreur);
}

void TVerificateurContrainteMatiereClasseMaxHeuresNull::Corriger(uint32_t ANumeroArticle,
                                                                 IOptionsVerification* AOptions,
                                                                 IPtr<IErreur>& AErreur) {
  VerifContraintes::CorrigerChampContrainte(*this, ANumeroArticle, AOptions, &VerifContraintes::EffacerMaxHeures,
                                            rsVerifCorrectionMaxHeures, rsVerifCorrectionMaxHeuresImpossible, AErreur);
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                         IPtr<IErreur>& AErreur) {
  const TypeContrainteMatiereClasse contrainte = VerifContraintes::Contrainte(FXiObj, ANumeroArticle);
  if (contrainte.GenreSuccessionImposee != gsiAucune &&
      contrainte.Incompatibilite != TypeIncompatibiliteMatiereClasse::SuccessionImposee)
    ErreurVerificationNumerotee(rsVerifContrainteSuccessionImposee, ANumeroArticle, AErreur);
}

void TVerificateurContrainteMatiereClasseAucuneSuccessionImposee::Corriger(uint32_t ANumeroArticle,
                                                                           IOptionsVerification* AOptions,
                                                                           IPtr<IErreur>& AErreur) {
  VerifContraintes::CorrigerChampContrainte(
      *this, ANumeroArticle, AOptions, &VerifContraintes::EffacerSuccessionImposee, rsVerifCorrectionSuccessionImposee,
      rsVerifCorrectionSuccessionImposeeImpossible, AErreur);
}

void TVerificateurUnSeulReferencementDeContraintesClasse::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                 IPtr<IErreur>& AErreur) {
  VerifContraintes::TesterReferencement(*this, ANumeroArticle, FNbreReferencants,
                                        rsVerifContraintesClasseTropReferencees, rsVerifContraintesClasseNonReferencees,
                                        AErreur);
}

void TVerificateurUnSeulReferencementDeContraintesClasse::Corriger(uint32_t ANumeroArticle,
                                                                   IOptionsVerification* AOptions,
                                                                   IPtr<IErreur>& AErreur) {
  VerifContraintes::CorrigerReferencement(*this, ANumeroArticle, FNbreReferencants, AOptions, AErreur);
}

void TVerificateurUnSeulReferencementDeContraintesProfesseur::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                     IPtr<IErreur>& AErreur) {
  VerifContraintes::TesterReferencement(*this, ANumeroArticle, FNbreReferencants,
                                        rsVerifContraintesProfesseurTropReferencees,
                                        rsVerifContraintesProfesseurNonReferencees, AErreur);
}

void TVerificateurUnSeulReferencementDeContraintesProfesseur::Corriger(uint32_t ANumeroArticle,
                                                                       IOptionsVerification* AOptions,
                                                                       IPtr<IErreur>& AErreur) {
  VerifContraintes::CorrigerReferencement(*this, ANumeroArticle, FNbreReferencants, AOptions, AErreur);
}

void TVerificateurNombreOccurencesGroupeDeRelationSalles::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                                 IPtr<IErreur>& AErreur) {
  TypeRelationSalles relation;
  TranstyperObjet<TXiRelationSalles_Base>(FXiObj)->LireArticle(ANumeroArticle, relation);
  if (!VerifContraintes::EstGroupeDeSalles(GetBaseXiTrv(), relation.NumeroGroupe))
    ErreurVerificationNumerotee(rsVerifRelationSallesGroupe, ANumeroArticle, AErreur);
}

void TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles::Tester(uint32_t ANumeroArticle,
                                                                                  IOptionsVerification*,
                                                                                  IPtr<IErreur>& AErreur) {
  TypePrioriteRessourceGroupeDeSalles priorite;
  TranstyperObjet<TXiPrioriteRessourceGroupeDeSalles_Base>(FXiObj)->LireArticle(ANumeroArticle, priorite);
  if (!VerifContraintes::EstGroupeDeSalles(GetBaseXiTrv(), priorite.NumeroGroupeDeSalles))
    ErreurVerificationNumerotee(rsVerifPrioriteGroupeDeSalles, ANumeroArticle, AErreur);
}

void TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource::Tester(uint32_t ANumeroArticle,
                                                                                 IOptionsVerification*,
                                                                                 IPtr<IErreur>& AErreur) {
  VerifContraintes::TesterAssouplissement(
      FXiObj, ANumeroArticle, rsVerifAssouplissementRessource,
      [this](const TypeRelationAssouplissementMatiereRessource& ARelation) {
        return ARelation.NumeroRessource ==
               GetBaseXiTrv()->RequetesRessource()->NumeroRessourcePredefinie(ARelation.GenreRessource);
      },
      AErreur);
}

void TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource::Tester(uint32_t ANumeroArticle,
                                                                               IOptionsVerification*,
                                                                               IPtr<IErreur>& AErreur) {
  VerifContraintes::TesterAssouplissement(
      FXiObj, ANumeroArticle, rsVerifAssouplissementMatiere,
      [this](const TypeRelationAssouplissementMatiereRessource& ARelation) {
        return ARelation.NumeroMatiere == GetBaseXiTrv()->XiMatiere()->GetNumeroMatiereVide();
      },
      AErreur);
}

void TVerificateurCoherenceDateRelationRessource::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                         IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiRelationRessourceEleve_Base>(FXiObj);
  const TypeRelationRessourceEleve relation = VerifContraintes::Relation(FXiObj, ANumeroArticle);
  if (relation.DateDebut <= relation.DateFin) return;
  TypeEleve eleve;
  if (table->FEleves == nullptr || !table->FEleves->TryLireArticle(relation.NumeroEleve, eleve)) eleve = TypeEleve();
  // The dates as the program writes short dates (its own format settings).
  GenerationErreurStandard(
      Format(LoadResString(rsVerifDateRelationIncoherente),
             {DateToStr(relation.DateDebut), DateToStr(relation.DateFin),
              VerifContraintes::NomRessource(table, relation), eleve.Nom, eleve.Prenom, eleve.Prenom2}),
      ANumeroArticle, AErreur);
}

void TVerificateurCoherenceDateRelationRessource::Corriger(uint32_t ANumeroArticle, IOptionsVerification*,
                                                           IPtr<IErreur>& AErreur) {
  VerifContraintes::SupprimerRelation(*this, ANumeroArticle, AErreur);
}

void TVerificateurDoublonsRelationRessource::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  auto* table = TranstyperObjet<TXiRelationRessourceEleve_Base>(FXiObj);
  const TypeRelationRessourceEleve relation = VerifContraintes::Relation(FXiObj, ANumeroArticle);
  const TypeListeCardinal chevauchantes = table->GetRelationsSurPeriode(
      relation.NumeroEleve, relation.GenreRessource, relation.NumeroRessource, relation.DateDebut, relation.DateFin);
  bool autre = false;
  for (int32_t i = 0; i < chevauchantes.Count() && !autre; ++i) autre = chevauchantes.Element(i) != ANumeroArticle;
  if (!autre) return;
  auto* base = TranstyperObjet<TBaseXiVlm>(FBaseXi);
  const Chaine eleve = base->RequetesVisuEleve()->NomEleveDeNumero(relation.NumeroEleve, MNP_Nom_Prenom);
  const bool classe = relation.GenreRessource == TypeGenreRessource::Classe;
  const Chaine ressource = classe ? base->RequetesVisuClasse()->NomClasseDeNumero(relation.NumeroRessource)
                                  : base->RequetesVisuGroupe()->NomGroupeDeNumero(relation.NumeroRessource);
  GenerationErreurStandard(
      Format(LoadResString(classe ? rsVerifDoublonsRelationClasse : rsVerifDoublonsRelationGroupe), {eleve, ressource}),
      ANumeroArticle, AErreur);
}

void TVerificateurDoublonsRelationRessource::Corriger(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  VerifContraintes::SupprimerRelation(*this, ANumeroArticle, AErreur);
}

void VerificateurTrv_ContrainteMatiereClasse::VerifierMaxHeuresNullEtGenreSuccessionAucune(TBaseXiTrv* ABaseXi,
                                                                                           IPtr<IErreur>& AErreurMere) {
  TVerificateurTable::CorrigerUnitaire(ABaseXi, ABaseXi->XiContrainteMatiereClasse(),
                                       u"TVerificateurContrainteMatiereClasse", nullptr, AErreurMere,
                                       {new TVerificateurContrainteMatiereClasseMaxHeuresNull(),
                                        new TVerificateurContrainteMatiereClasseAucuneSuccessionImposee()});
}

void VerificateurTrv_RelationRessourceEleve::ServiceRelationRessourceEleve(
    TBaseXi* ABaseXi, IPtr<IServiceRelationRessourceEleve>& AService) {
  AService.reset();
  TListeProxiesServicesInvocables* liste = ABaseXi != nullptr ? ABaseXi->Services() : nullptr;
  if (liste == nullptr || !liste->ProxyRecense(IServiceRelationRessourceEleve::IID)) return;
  ServiceVlm_RelationRessourceEleve::ServiceRelationRessourceEleve(liste, AService);
}

bool ServiceTrv_ContrainteMatiereClasse::ModifierMaxHeures(TListeProxiesServicesInvocables* AListe, uint32_t ANumero,
                                                           uint32_t AMaxHeures) {
  return AppelReussi([&] {
    IPtr<IServiceContrainteMatiereClasse> service;
    ServiceContrainteMatiereClasse(AListe, service);
    service->ModifierMaxHeures(ANumero, AMaxHeures);
  });
}

bool ServiceTrv_ContrainteMatiereClasse::ModifierGenreSuccessionImposee(TListeProxiesServicesInvocables* AListe,
                                                                        uint32_t ANumero,
                                                                        TypeGenreSuccessionImposee AGenre) {
  return AppelReussi([&] {
    IPtr<IServiceContrainteMatiereClasse> service;
    ServiceContrainteMatiereClasse(AListe, service);
    service->ModifierGenreSuccessionImposee(ANumero, AGenre);
  });
}

bool ServiceTrv_ContrainteMatiereClasse::SupprimerContrainte(TListeProxiesServicesInvocables* AListe,
                                                             uint32_t ANumero) {
  return AppelReussi([&] {
    IPtr<IServiceContrainteMatiereClasse> service;
    ServiceContrainteMatiereClasse(AListe, service);
    service->Supprimer(ANumero, true);
  });
}

void EnregistrerVerificationsContraintesSalles() {
  TFormeCleSansEspaces::Enregistrer();
  TFormeCleSansEspaces::DeclarerAcces(u"Salle", VerifContraintes::AccesSalle());
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSymetriqueDeContrainteMatiereClasse>(
      u"TVerificateurSymetriqueDeContrainteMatiereClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurContrainteMatiereClasseMaxHeuresNull>(
      u"TVerificateurContrainteMatiereClasseMaxHeuresNull");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurContrainteMatiereClasseAucuneSuccessionImposee>(
      u"TVerificateurContrainteMatiereClasseAucuneSuccessionImposee");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurUnSeulReferencementDeContraintesClasse>(
      u"TVerificateurUnSeulReferencementDeContraintesClasse");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurUnSeulReferencementDeContraintesProfesseur>(
      u"TVerificateurUnSeulReferencementDeContraintesProfesseur");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNombreOccurencesGroupeDeRelationSalles>(
      u"TVerificateurNombreOccurencesGroupeDeRelationSalles");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles>(
      u"TVerificateurValiditeGroupeDeSallesDePrioriteRessourceGroupeDeSalles");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource>(
      u"TVerificateurRessourceVideDeRelationAssouplissementMatiereRessource");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource>(
      u"TVerificateurMatiereVideDeRelationAssouplissementMatiereRessource");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceDateRelationRessource>(
      u"TVerificateurCoherenceDateRelationRessource");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDoublonsRelationRessource>(
      u"TVerificateurDoublonsRelationRessource");
}
