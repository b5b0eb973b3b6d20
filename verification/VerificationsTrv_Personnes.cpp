#include "verification/VerificationsTrv_Personnes.h"

#include <algorithm>
#include <exception>
#include <vector>

#include "base/BaseXiTrv.h"
#include "datacore/XiClientServeur.h"
#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/ErreursClasses.h"
#include "platform/Exceptions.h"
#include "platform/Format.h"
#include "platform/Texte.h"
#include "queries/RequetesVisu_Eleve.h"
#include "queries/Requetes_Eleve.h"
#include "services/interfaces/ServiceTrv_Civilite.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/interfaces/ServiceTrv_Eleve.h"
#include "services/interfaces/ServiceTrv_Professeur.h"
#include "services/interfaces/ServiceTrv_Responsable.h"
#include "tables/settings/ParametresTrv_Annee.h"
#include "tables/people/TableTrv_Civilite.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/structure/TableTrv_RelationRessourceEleve.h"
#include "tables/people/TableTrv_Responsable.h"
#include "tables/structure/TableTrv_Famille.h"
#include "tables/people/TableTrv_ProfesseurHistorique.h"
#include "tables/timetable/TableTrv_RelationFamille.h"
#include "tables/structure/TableTrv_SousFamille.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FormeCleSansEspaces.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurDivisionGEPDEleve, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurClasseDEleve, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurDateSortieEtabDEleve, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TCorrecteurContraintesDeProfesseur, TCorrecteurArticle, nullptr)
MK_DEFINIR_CLASSE(TVerificateurNumeroIndividuDeProfesseur, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurUniciteFonctionnelleDeProfesseur, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurSMSAutorise, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurUnSeulReferencementDeCoordonnees, TVerificationArticleTrv, nullptr)
namespace VerificateurTrv_Civilite {
MK_DEFINIR_CLASSE(TVerificateurDesOriginesCreationsUniques, TVerificationArticleTrv, nullptr)
}  // namespace VerificateurTrv_Civilite
MK_DEFINIR_CLASSE(TVerificateurGenreFamille, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCoherenceFamille, TVerificationArticleTrvCorrectionSuppression, nullptr)

// The texts of these checks (each followed by the article number where it
// ends with "numéro ").

namespace PersonnesTrv {

namespace {

// A text of the check followed by the article number.
IPtr<IErreur> ErreurNumero(const TResourceString& ATexte, uint32_t ANumero) {
  return ErreurVerification(LoadResString(ATexte) + UIntToStr(ANumero));
}

// The refusal's own text.
Chaine MessageDe(const std::exception& AException) {
  if (const auto* exception = dynamic_cast<const Exception*>(&AException)) return exception->Message();
  return DepuisUtf8(AException.what());
}

// The short date of the user's settings. A date out of the calendar (the
// end of a membership that has none is 2^63 days) has no text.
Chaine DateCourte(TDateTime ADate) {
  constexpr TDateTime cPremierJour = -693593.0;       // 0001-01-01
  constexpr TDateTime cApresDernierJour = 2958466.0;  // 10000-01-01
  if (!(ADate >= cPremierJour && ADate < cApresDernierJour)) return Chaine();
  return DateToStr(ADate);
}

}  // namespace

}  // namespace PersonnesTrv

// ---- Pupils

void TVerificateurDivisionGEPDEleve::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeEleve eleve;
  base->XiEleve()->LireArticle(ANumeroArticle, eleve);
  if (eleve.NomDivisionGEP.empty()) return;
  if (base->XiDivisionGEP()->ArticleExiste(base->XiDivisionGEP()->ChercherDivision(eleve.NomDivisionGEP, false)))
    return;
  AErreur = PersonnesTrv::ErreurNumero(rsVerifPersDivisionGEPIncorrecte, ANumeroArticle);
}

void TVerificateurDivisionGEPDEleve::CorrigerArticle(void* ARecord) {
  static_cast<TypeEleve*>(ARecord)->NomDivisionGEP.clear();
}

void TVerificateurClasseDEleve::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TXiRelationRessourceEleve* relations = base->XiRelationRessourceEleve();
  // The pupil's memberships in (genre, DateFin, class) order: his class ones
  // come in (DateFin, class) order.
  struct TAppartenance {
    uint32_t Numero;
    TypeRelationRessourceEleve Relation;
  };
  std::vector<TAppartenance> classes;
  const TypeListeCardinal toutes = relations->GetRelationsDEleve(ANumeroArticle);
  for (int32_t i = 0; i < toutes.Count(); ++i) {
    TAppartenance appartenance{toutes.Element(i), {}};
    if (relations->TryLireArticle(appartenance.Numero, appartenance.Relation) &&
        appartenance.Relation.GenreRessource == TypeGenreRessource::Classe)
      classes.push_back(appartenance);
  }
  if (classes.size() < 2) return;
  // The end reached is that of the latest membership, not the largest seen.
  std::vector<bool> chevauchent(classes.size(), false);
  TDateTime fin = classes[0].Relation.DateFin;
  bool chevauchement = false;
  for (size_t i = 1; i < classes.size(); ++i) {
    if (!(fin < classes[i].Relation.DateDebut)) {
      chevauchent[i - 1] = true;
      chevauchent[i] = true;
      chevauchement = true;
    }
    fin = classes[i].Relation.DateFin;
  }
  if (!chevauchement) return;
  std::vector<const TAppartenance*> listees;
  for (size_t i = 0; i < classes.size(); ++i)
    if (chevauchent[i]) listees.push_back(&classes[i]);
  std::sort(listees.begin(), listees.end(),
            [](const TAppartenance* A, const TAppartenance* B) { return A->Numero < B->Numero; });
  Chaine texte = Format(LoadResString(rsVerifPersPlusieursClasses),
                        {base->RequetesVisuEleve()->NomEleveDeNumero(ANumeroArticle, MNP_Nom_Prenoms)});
  for (const TAppartenance* appartenance : listees) {
    TypeClasse classe;
    const Chaine nom =
        base->XiClasse()->TryLireArticle(appartenance->Relation.NumeroRessource, classe) ? classe.Nom : Chaine();
    texte = Format(LoadResString(rsVerifPersLigneRelationClasse),
                   {texte, u"\r\n", appartenance->Numero, PersonnesTrv::DateCourte(appartenance->Relation.DateDebut),
                    PersonnesTrv::DateCourte(appartenance->Relation.DateFin), nom});
  }
  GenerationErreurStandard(texte, ANumeroArticle, AErreur);
}

void TVerificateurClasseDEleve::Corriger(uint32_t, IOptionsVerification* AOptions, IPtr<IErreur>& AErreur) {
  // Which membership is right is for a person to say.
  AErreur.reset();
  AOptions->SetArret(true);
}

namespace PersonnesTrv {

namespace {

// The latest end of the pupil's class memberships over the school year, 0
// when he has none.
TDateTime FinDerniereClasse(TBaseXiTrv& ABase, uint32_t AEleve) {
  const TParametresAnnee* annee = ABase.ParametresAnnee();
  return ABase.RequetesEleve()->DateFinDerniereClasse(AEleve, annee->GetPremiereDate(), annee->GetDerniereDate());
}

}  // namespace

}  // namespace PersonnesTrv

void TVerificateurDateSortieEtabDEleve::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeEleve eleve;
  base->XiEleve()->LireArticle(ANumeroArticle, eleve);
  if (!(eleve.DateSortieEtablissement > 0)) return;
  const TDateTime fin = PersonnesTrv::FinDerniereClasse(*base, ANumeroArticle);
  if (!(eleve.DateSortieEtablissement < fin)) return;
  GenerationErreurStandard(
      Format(LoadResString(rsVerifPersDateSortie),
             {base->RequetesVisuEleve()->NomEleveDeNumero(ANumeroArticle, MNP_Nom_Prenom),
              PersonnesTrv::DateCourte(eleve.DateSortieEtablissement), PersonnesTrv::DateCourte(fin)}),
      ANumeroArticle, AErreur);
}

void TVerificateurDateSortieEtabDEleve::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  // Once the service has carried the date over, the test passes; a date it
  // did carry over and that still fails (or a refusal) is not tried again.
  if (!PremiereCorrectionArticle(AOptions)) {
    TerminerArticle(AOptions);
    return;
  }
  TBaseXiTrv* base = GetBaseXiTrv();
  try {
    TypeEleve eleve;
    base->XiEleve()->LireArticle(ANumeroArticle, eleve);
    IPtr<IServiceEleve> service;
    ServiceTrv_Eleve::ServiceEleve(FBaseXi->Services(), service);
    service->ModifierDateSortieEtablissement(ANumeroArticle, eleve.DateSortieEtablissement, true);
  } catch (const std::exception& e) {
    // The service says why; the pupil is as he was.
    GenerationErreurStandard(PersonnesTrv::MessageDe(e), ANumeroArticle, AErreur);
    TerminerArticle(AOptions);
    return;
  }
  GenerationErreurStandard(Format(LoadResString(rsVerifPersDateSortieCorrigee),
                                  {base->RequetesVisuEleve()->NomEleveDeNumero(ANumeroArticle, MNP_Nom_Prenom)}),
                           ANumeroArticle, AErreur);
  RetesterArticle(AOptions);
}

// ---- Teachers

void TCorrecteurContraintesDeProfesseur::Corriger(uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  try {
    IPtr<IServiceProfesseur> service;
    ServiceTrv_Professeur::ServiceProfesseur(FBaseXi->Services(), service);
    service->AffecterContraintesInitiales(ANumeroArticle);
  } catch (const std::exception&) {
    GenerationErreurStandard(LoadResString(rsVerifModificationImpossibleSeul), ANumeroArticle, AErreur);
    return;
  }
  GenerationErreurStandard(LoadResString(rsVerifModificationEffectuee), ANumeroArticle, AErreur);
}

void TVerificateurNumeroIndividuDeProfesseur::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                     IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeProfesseur professeur;
  base->XiProfesseur()->LireArticle(ANumeroArticle, professeur);
  if (professeur.NumeroIndividu.empty()) return;
  TDynArray<uint32_t> etablissements;
  base->XiEtablissementBase()->GetNumerosArticles(etablissements);
  for (int32_t i = 0; i < etablissements.Length(); ++i)
    if (base->XiProfesseurGEP()->NumeroProfesseurGEPDeIndividu(etablissements[i], professeur.NumeroIndividu) != 0)
      return;
  AErreur = PersonnesTrv::ErreurNumero(rsVerifPersNumeroIndividuInconnu, ANumeroArticle);
}

void TVerificateurNumeroIndividuDeProfesseur::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                       IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (!PremiereCorrectionArticle(AOptions)) {
    AOptions->SetArret(true);
    return;
  }
  TypeProfesseur professeur;
  GetBaseXiTrv()->XiProfesseur()->LireArticle(ANumeroArticle, professeur);
  professeur.NumeroIndividu.clear();
  const bool reussi = AppelReussi([&] {
    IPtr<IServiceProfesseur> service;
    ServiceTrv_Professeur::ServiceProfesseur(FBaseXi->Services(), service);
    service->ModifierSurModele(ANumeroArticle, professeur, false);
  });
  if (!reussi) {
    // A refusal is not a correction: said so, and not tried again.
    AErreur = ErreurVerification(LoadResString(rsVerifModificationImpossibleSeul));
    AOptions->SetArret(true);
    return;
  }
  AErreur = PersonnesTrv::ErreurNumero(rsVerifPersNumeroIndividuCorrige, ANumeroArticle);
  RetesterArticle(AOptions);
}

void TVerificateurUniciteFonctionnelleDeProfesseur::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeProfesseur professeur;
  base->XiProfesseur()->LireArticle(ANumeroArticle, professeur);
  if (base->XiProfesseurHistorique()->ChercherProfesseurHistorique(professeur.Nom, professeur.Prenom, true) == 0)
    return;
  GenerationErreurStandard(LoadResString(rsVerifPersDoublonHistorique), ANumeroArticle, AErreur);
}

void TVerificateurUniciteFonctionnelleDeProfesseur::Corriger(uint32_t, IOptionsVerification* AOptions,
                                                             IPtr<IErreur>& AErreur) {
  // Which of the two is the same person is for a person to say.
  AErreur.reset();
  AOptions->SetArret(true);
}

// ---- Guardians

void TVerificateurSMSAutorise::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeCoordonnees coordonnees;
  GetBaseXiTrv()->XiResponsable()->GetCoordonnees(ANumeroArticle, coordonnees);
  if (coordonnees.SMSAutorise.Octet <= 1) return;
  AErreur = PersonnesTrv::ErreurNumero(rsVerifPersSMSNonInitialise, ANumeroArticle);
}

void TVerificateurSMSAutorise::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                        IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TListeProxiesServicesInvocables* liste = FBaseXi->Services();
  if (PremiereCorrectionArticle(AOptions)) {
    TypeCoordonnees coordonnees;
    GetBaseXiTrv()->XiResponsable()->GetCoordonnees(ANumeroArticle, coordonnees);
    const bool autorise = !coordonnees.TelephonePortable.Numero.empty();
    const bool reussi = AppelReussi([&] {
      IPtr<IServiceResponsable> service;
      ServiceTrv_Responsable::ServiceResponsable(liste, service);
      service->ModifierAutorisationSMS(ANumeroArticle, autorise);
    });
    if (!reussi) {
      // A refused flag is no reason to delete the guardian and what hangs
      // on him: said so, and left for a person.
      AErreur = ErreurVerification(LoadResString(rsVerifModificationImpossibleSeul));
      AOptions->SetArret(true);
      return;
    }
    AErreur = PersonnesTrv::ErreurNumero(rsVerifPersSMSCorrige, ANumeroArticle);
    RetesterArticle(AOptions);
    return;
  }
  // Written and still unreadable: the guardian goes.
  AOptions->SetArret(true);
  const bool supprime = AppelReussi([&] {
    IPtr<IServiceResponsable> service;
    ServiceTrv_Responsable::ServiceResponsable(liste, service);
    service->Supprimer(ANumeroArticle);
  });
  AErreur = ErreurVerification(
      Format(LoadResString(supprime ? rsVerifPersSuppressionResponsable : rsVerifPersSuppressionResponsableImpossible),
             {ANumeroArticle}));
}

// ---- Contact records

void TVerificateurUnSeulReferencementDeCoordonnees::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                           IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FNbreReferencants = FXiObj->NbReferencements(ANumeroArticle);
  if (FNbreReferencants > 1)
    GenerationErreurStandard(LoadResString(rsVerifPersCoordonneesTropReferencees), ANumeroArticle, AErreur);
  else if (FNbreReferencants == 0)
    GenerationErreurStandard(LoadResString(rsVerifPersCoordonneesNonReferencees), ANumeroArticle, AErreur);
}

void TVerificateurUnSeulReferencementDeCoordonnees::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                             IPtr<IErreur>& AErreur) {
  AErreur.reset();
  if (FNbreReferencants != 0) {
    // Shared: which article keeps it is for the referring tables to settle;
    // said once.
    TerminerArticle(AOptions);
    return;
  }
  AOptions->SetArret(true);
  try {
    IPtr<IServiceCoordonnees> service;
    ServiceTrv_Coordonnees::ServiceCoordonnees(FBaseXi->Services(), service);
    service->Supprimer(ANumeroArticle);
  } catch (const std::exception& e) {
    AErreur = ErreurVerification(Format(LoadResString(rsVerifSuppressionImpossible), {PersonnesTrv::MessageDe(e)}));
  }
}

// ---- Civilities

namespace PersonnesTrv {

namespace {

bool EstOrigineIntegree(TypeOrigineCreationCivilite AOrigine) {
  return AOrigine >= OCC_Pre_Monsieur && AOrigine <= OCC_Pre_MonsieurMadame;
}

// How many civilities have that origin. The table's index of built-in
// origins holds one civility per origin: the count is made over the rows.
uint32_t NombreDOrigine(TXiCivilite& ACivilites, TypeOrigineCreationCivilite AOrigine) {
  TDynArray<uint32_t> numeros;
  ACivilites.GetNumerosArticles(numeros);
  uint32_t nombre = 0;
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    TypeCivilite civilite;
    if (ACivilites.TryLireArticle(numeros[i], civilite) && civilite.OrigineCreation == AOrigine) ++nombre;
  }
  return nombre;
}

}  // namespace

}  // namespace PersonnesTrv

namespace VerificateurTrv_Civilite {

void TVerificateurDesOriginesCreationsUniques::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                      IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TXiCivilite* civilites = GetBaseXiTrv()->XiCivilite();
  TypeCivilite civilite;
  civilites->LireArticle(ANumeroArticle, civilite);
  if (!PersonnesTrv::EstOrigineIntegree(civilite.OrigineCreation) ||
      PersonnesTrv::NombreDOrigine(*civilites, civilite.OrigineCreation) <= 1)
    return;
  const Chaine origine = TypeInfo_TypeOrigineCreationCivilite
                             .NomsValeurs[civilite.OrigineCreation - TypeInfo_TypeOrigineCreationCivilite.Min];
  GenerationErreurStandard(Format(LoadResString(rsVerifPersOriginesMultiples), {origine}), ANumeroArticle, AErreur);
}

void TVerificateurDesOriginesCreationsUniques::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                        IPtr<IErreur>& AErreur) {
  // Done silently: the next test passes.
  AErreur.reset();
  try {
    IPtr<IServiceCivilite> service;
    ServiceTrv_Civilite::ServiceCivilite(FBaseXi->Services(), service);
    service->ModifierOrigineCreation(ANumeroArticle, OCC_Utilisateur);
  } catch (const std::exception& e) {
    AErreur = ErreurVerification(Format(LoadResString(rsVerifModificationImpossible), {PersonnesTrv::MessageDe(e)}));
    AOptions->SetArret(true);
  }
}

}  // namespace VerificateurTrv_Civilite

// ---- Families

void TVerificateurGenreFamille::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeFamille famille;
  GetBaseXiTrv()->XiFamille()->LireArticle(ANumeroArticle, famille);
  const TypeGenresFamille utiles{FAM_Classe, FAM_Eleve, FAM_Matiere, FAM_Professeur, FAM_Salle};
  if (!(famille.GenresFamille * utiles).EstVide()) return;
  AErreur = PersonnesTrv::ErreurNumero(rsVerifPersGenreFamilleIncorrect, ANumeroArticle);
}

void TVerificateurCoherenceFamille::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TBaseXiTrv* base = GetBaseXiTrv();
  TypeRelationFamille relation;
  base->XiRelationFamille()->LireArticle(ANumeroArticle, relation);
  if (relation.NumeroFamille == base->XiSousFamille()->NumeroFamilleDeSousFamille(relation.NumeroSousFamille)) return;
  AErreur = PersonnesTrv::ErreurNumero(rsVerifPersIncoherenceFamille, ANumeroArticle);
}

// ---- Blank-free unique keys: the pupils', teachers' and guardians' parts
// of the shared check (FormeCleSansEspaces.h).

namespace PersonnesTrv {

namespace {

IPtr<IServiceEleve> ServiceDesEleves(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceEleve> service;
  ServiceTrv_Eleve::ServiceEleve(AVerification.FBaseXi->Services(), service);
  return service;
}

IPtr<IServiceProfesseur> ServiceDesProfesseurs(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceProfesseur> service;
  ServiceTrv_Professeur::ServiceProfesseur(AVerification.FBaseXi->Services(), service);
  return service;
}

IPtr<IServiceResponsable> ServiceDesResponsables(TVerificationArticleTrv& AVerification) {
  IPtr<IServiceResponsable> service;
  ServiceTrv_Responsable::ServiceResponsable(AVerification.FBaseXi->Services(), service);
  return service;
}

// A pupil's key is (Nom, Prenom, date of birth); the date is the pupil's own.
TAccesCleSansEspaces AccesEleve() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    TXiEleve* eleves = AVerification.GetBaseXiTrv()->XiEleve();
    TypeEleve eleve;
    eleves->LireArticle(ANumero, eleve);
    return eleves->GetNumeroEleve(ACle[0], ACle[1], eleve.InfoNaissance.Date);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    TypeEleve eleve;
    AVerification.GetBaseXiTrv()->XiEleve()->LireArticle(ANumero, eleve);
    eleve.Nom = ANouvelle[0];
    eleve.Prenom = ANouvelle[1];
    ServiceDesEleves(AVerification)->ModifierSurModele(ANumero, eleve, false, false);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesEleves(AVerification)->Supprimer(ANumero, true, false);
  };
  return acces;
}

TAccesCleSansEspaces AccesProfesseur() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t, const std::vector<Chaine>& ACle) {
    return AVerification.GetBaseXiTrv()->XiProfesseur()->NumeroProfesseurDeNomPrenom(ACle[0], ACle[1]);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    TypeProfesseur professeur;
    AVerification.GetBaseXiTrv()->XiProfesseur()->LireArticle(ANumero, professeur);
    professeur.Nom = ANouvelle[0];
    professeur.Prenom = ANouvelle[1];
    ServiceDesProfesseurs(AVerification)->ModifierSurModele(ANumero, professeur, false);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesProfesseurs(AVerification)->Supprimer(ANumero);
  };
  return acces;
}

// The guardian's contact record: his live one, or a blank one.
TypeCoordonnees CoordonneesDeResponsable(TBaseXiTrv& ABase, const TypeResponsable& AResponsable) {
  TypeCoordonnees coordonnees{};
  if (!ABase.XiCoordonnees()->TryLireArticle(AResponsable.NumeroCoordonnees, coordonnees)) coordonnees = {};
  return coordonnees;
}

// A guardian's key is (Nom, Prenoms, civility, first address line of his
// contact record); the civility is not trimmed.
TAccesCleSansEspaces AccesResponsable() {
  TAccesCleSansEspaces acces;
  acces.Lire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    TBaseXiTrv& base = *AVerification.GetBaseXiTrv();
    TypeResponsable responsable;
    base.XiResponsable()->LireArticle(ANumero, responsable);
    return std::vector<Chaine>{responsable.Nom, responsable.Prenoms,
                               CoordonneesDeResponsable(base, responsable).Adresse1};
  };
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    TXiResponsable* responsables = AVerification.GetBaseXiTrv()->XiResponsable();
    TypeResponsable responsable;
    responsables->LireArticle(ANumero, responsable);
    return responsables->ChercherResponsable(ACle[0], ACle[1], ACle[2], responsable.NumeroCivilite, false);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelle) {
    TBaseXiTrv& base = *AVerification.GetBaseXiTrv();
    TypeResponsable responsable;
    base.XiResponsable()->LireArticle(ANumero, responsable);
    TypeCoordonnees coordonnees = CoordonneesDeResponsable(base, responsable);
    responsable.Nom = ANouvelle[0];
    responsable.Prenoms = ANouvelle[1];
    coordonnees.Adresse1 = ANouvelle[2];
    ServiceDesResponsables(AVerification)->ModifierSurModeleAvecCoordonnees(ANumero, responsable, coordonnees);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceDesResponsables(AVerification)->Supprimer(ANumero);
  };
  return acces;
}

}  // namespace

}  // namespace PersonnesTrv

void EnregistrerVerificationsPersonnes() {
  TFormeCleSansEspaces::Enregistrer();
  TFormeCleSansEspaces::DeclarerAcces(u"Eleve", PersonnesTrv::AccesEleve());
  TFormeCleSansEspaces::DeclarerAcces(u"Professeur", PersonnesTrv::AccesProfesseur());
  TFormeCleSansEspaces::DeclarerAcces(u"Responsable", PersonnesTrv::AccesResponsable());
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDivisionGEPDEleve>(
      u"TVerificateurDivisionGEPDEleve");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurClasseDEleve>(u"TVerificateurClasseDEleve");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDateSortieEtabDEleve>(
      u"TVerificateurDateSortieEtabDEleve");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurNumeroIndividuDeProfesseur>(
      u"TVerificateurNumeroIndividuDeProfesseur");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurUniciteFonctionnelleDeProfesseur>(
      u"TVerificateurUniciteFonctionnelleDeProfesseur");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurSMSAutorise>(u"TVerificateurSMSAutorise");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurUnSeulReferencementDeCoordonnees>(
      u"TVerificateurUnSeulReferencementDeCoordonnees");
  TRegistreVerification::DeclarerVerificationParClasse<
      VerificateurTrv_Civilite::TVerificateurDesOriginesCreationsUniques>(
      u"TVerificateurCivilite.TVerificateurDesOriginesCreationsUniques");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGenreFamille>(u"TVerificateurGenreFamille");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCoherenceFamille>(u"TVerificateurCoherenceFamille");
  TRegistreVerification::DeclarerCorrecteur(u"TCorrecteurContraintesDeProfesseur", [](const Chaine& AChamp) {
    return IPtr<ICorrecteurArticle>(new TCorrecteurContraintesDeProfesseur(AChamp));
  });
}
