#include "verification/VerificationsTrv_MiroirsGEP.h"

#include "base/BaseXiTrv.h"
#include "foundation/Erreur.h"
#include "platform/Chaines.h"
#include "platform/ErreursClasses.h"
#include "platform/Format.h"
#include "services/interfaces/ServiceTrv_DivisionGEP.h"
#include "services/interfaces/ServiceTrv_EleveGEP.h"
#include "services/interfaces/ServiceTrv_GroupeGEP.h"
#include "services/interfaces/ServiceTrv_MatiereGEP.h"
#include "services/interfaces/ServiceTrv_ProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_RelationProfesseurProfesseurGEP.h"
#include "services/interfaces/ServiceTrv_ResponsableGEP.h"
#include "services/interfaces/ServiceTrv_SalleGEP.h"
#include "tables/common/CleIndex.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/administrative-import/TableTrv_GroupeGEP.h"
#include "tables/administrative-import/TableTrv_MatiereGEP.h"
#include "tables/administrative-import/TableTrv_ProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_RelationGroupeDivisionGEP.h"
#include "tables/administrative-import/TableTrv_RelationProfesseurProfesseurGEP.h"
#include "tables/administrative-import/TableTrv_ResponsableGEP.h"
#include "tables/administrative-import/TableTrv_SalleGEP.h"
#include "verification/AppelsServicesVerification.h"
#include "verification/DeclarationsVerification.h"
#include "verification/FormeCleSansEspaces.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurDivisionGEPSiPartie, TVerificationArticleTrvCorrectionSuppression, nullptr)
MK_DEFINIR_CLASSE(TVerificateurGroupeGEPDeRelationGroupeDivisionGEP, TVerificationArticleTrvCorrectionSuppression,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP, TVerificationArticleTrv, nullptr)

namespace {

// The unique texts of the mirror rows, checked with the shared shape of
// keys free of outer blanks: per table, how the row holding a key is found
// (the row under verification never counts: a key whose blanks are only in
// a text outside the lookup, or a lookup that ignores blanks, would find
// the row itself), how the new texts are written and how the row is
// deleted, each through the service of the verified base.

template <class I>
IPtr<I> ServiceMiroirGEP(TVerificationArticleTrv& AVerification,
                         void (*AGetter)(TListeProxiesServicesInvocables*, IPtr<I>&)) {
  IPtr<I> service;
  AGetter(AVerification.FBaseXi->Services(), service);
  return service;
}

// The deletion of a mirror row through its service of the verified base.
template <auto AGetter>
void SupprimerMiroirGEP(TVerificationArticleTrv& AVerification, uint32_t ANumero) {
  ServiceMiroirGEP(AVerification, AGetter)->Supprimer(ANumero);
}

uint32_t AutreQueLArticle(uint32_t ATrouve, uint32_t ANumero) { return ATrouve == ANumero ? 0 : ATrouve; }

template <class TTable, class TRecord>
TRecord RecordMiroirGEP(TVerificationArticleTrv& AVerification, uint32_t ANumero) {
  TRecord record;
  TranstyperObjet<TTable>(AVerification.FXiObj)->LireArticle(ANumero, record);
  return record;
}

// Divisions: the name, unique per base establishment and kind (division or part).
TAccesCleSansEspaces AccesDivisionGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    const auto division = RecordMiroirGEP<TXiDivisionGEP_Base, TypeDivisionGEP>(AVerification, ANumero);
    return AutreQueLArticle(TranstyperObjet<TXiDivisionGEP_Base>(AVerification.FXiObj)
                                ->NumeroDivisionGEPDeNom(division.NumeroEtablissementBase, division.Partie, ACle[0]),
                            ANumero);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelles) {
    ServiceMiroirGEP(AVerification, &ServiceTrv_DivisionGEP::ServiceDivisionGEP)->ModifierNom(ANumero, ANouvelles[0]);
  };
  acces.Supprimer = &SupprimerMiroirGEP<&ServiceTrv_DivisionGEP::ServiceDivisionGEP>;
  return acces;
}

// Pupils: name and first name, unique with the date of birth; the whole
// record is written.
TAccesCleSansEspaces AccesEleveGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    const auto eleve = RecordMiroirGEP<TXiEleveGEP_Base, TypeEleveGEP>(AVerification, ANumero);
    return AutreQueLArticle(TranstyperObjet<TXiEleveGEP_Base>(AVerification.FXiObj)
                                ->GetNumeroEleveGEP(ACle[0], ACle[1], eleve.InfoNaissance.Date),
                            ANumero);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelles) {
    auto eleve = RecordMiroirGEP<TXiEleveGEP_Base, TypeEleveGEP>(AVerification, ANumero);
    eleve.Nom = ANouvelles[0];
    eleve.Prenom = ANouvelles[1];
    ServiceMiroirGEP(AVerification, &ServiceTrv_EleveGEP::ServiceEleveGEP)->ModifierSurModele(ANumero, eleve);
  };
  acces.Supprimer = &SupprimerMiroirGEP<&ServiceTrv_EleveGEP::ServiceEleveGEP>;
  return acces;
}

// Groups: the name, unique per base establishment.
TAccesCleSansEspaces AccesGroupeGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    const auto groupe = RecordMiroirGEP<TXiGroupeGEP_Base, TypeGroupeGEP>(AVerification, ANumero);
    return AutreQueLArticle(TranstyperObjet<TXiGroupeGEP_Base>(AVerification.FXiObj)
                                ->GetNumeroGroupeGEP(groupe.NumeroEtablissementBase, ACle[0]),
                            ANumero);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelles) {
    ServiceMiroirGEP(AVerification, &ServiceTrv_GroupeGEP::ServiceGroupeGEP)->ModifierNom(ANumero, ANouvelles[0]);
  };
  acces.Supprimer = &SupprimerMiroirGEP<&ServiceTrv_GroupeGEP::ServiceGroupeGEP>;
  return acces;
}

// Subjects: code and label are checked, the code alone is the key (unique
// per base establishment) and takes the suffix. A subject whose label only
// had blanks keeps its code: the lookup of that code must not find the
// subject itself.
TAccesCleSansEspaces AccesMatiereGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    const auto matiere = RecordMiroirGEP<TXiMatiereGEP, TypeMatiereGEP>(AVerification, ANumero);
    return AutreQueLArticle(TranstyperObjet<TXiMatiereGEP>(AVerification.FXiObj)
                                ->NumeroMatiereGEPDeCode(matiere.NumeroEtablissementBase, ACle[0]),
                            ANumero);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& AAnciennes,
                    const std::vector<Chaine>& ANouvelles) {
    const IPtr<IServiceMatiereGEP> service = ServiceMiroirGEP(AVerification, &ServiceTrv_MatiereGEP::ServiceMatiereGEP);
    service->ModifierCode(ANumero, ANouvelles[0]);
    if (AAnciennes[1] != ANouvelles[1]) service->ModifierLibelle(ANumero, ANouvelles[1]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceMiroirGEP(AVerification, &ServiceTrv_MatiereGEP::ServiceMatiereGEP)->Supprimer(ANumero, true);
  };
  return acces;
}

// Teachers: name and first name, looked up (by the correction only) on
// the name index with the base establishment; each text is written only
// when it changes.
TAccesCleSansEspaces AccesProfesseurGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    auto* professeurs = TranstyperObjet<TXiProfesseurGEP_Base>(AVerification.FXiObj);
    const auto professeur = RecordMiroirGEP<TXiProfesseurGEP_Base, TypeProfesseurGEP>(AVerification, ANumero);
    // The index is not unique: the first row of the key other than the
    // teacher itself.
    TDynArray<uint32_t> numeros;
    GetNumerosDeCle(professeurs->FIndexEtablissementNomPrenom, {professeur.NumeroEtablissementBase, ACle[0], ACle[1]},
                    numeros);
    for (const uint32_t numero : numeros)
      if (numero != ANumero) return numero;
    return uint32_t{0};
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& AAnciennes,
                    const std::vector<Chaine>& ANouvelles) {
    const IPtr<IServiceProfesseurGEP> service =
        ServiceMiroirGEP(AVerification, &ServiceTrv_ProfesseurGEP::ServiceProfesseurGEP);
    if (AAnciennes[0] != ANouvelles[0]) service->ModifierNom(ANumero, ANouvelles[0]);
    if (AAnciennes[1] != ANouvelles[1]) service->ModifierPrenom(ANumero, ANouvelles[1]);
  };
  acces.Supprimer = [](TVerificationArticleTrv& AVerification, uint32_t ANumero) {
    ServiceMiroirGEP(AVerification, &ServiceTrv_ProfesseurGEP::ServiceProfesseurGEP)->Supprimer(ANumero, true);
  };
  return acces;
}

// Guardians: name, first names and first address line with the civility,
// looked up in the finder's form without accents (which also ignores outer
// blanks, so that it may answer the guardian itself); the whole record is
// written.
TAccesCleSansEspaces AccesResponsableGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    const auto responsable = RecordMiroirGEP<TXiResponsableGEP, TypeResponsableGEP>(AVerification, ANumero);
    return AutreQueLArticle(TranstyperObjet<TXiResponsableGEP>(AVerification.FXiObj)
                                ->ChercherResponsableGEP(ACle[0], ACle[1], ACle[2], responsable.NumeroCivilite, true),
                            ANumero);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelles) {
    auto responsable = RecordMiroirGEP<TXiResponsableGEP, TypeResponsableGEP>(AVerification, ANumero);
    responsable.Nom = ANouvelles[0];
    responsable.Prenoms = ANouvelles[1];
    responsable.Adresse1 = ANouvelles[2];
    ServiceMiroirGEP(AVerification, &ServiceTrv_ResponsableGEP::ServiceResponsableGEP)
        ->ModifierSurModele(ANumero, responsable);
  };
  acces.Supprimer = &SupprimerMiroirGEP<&ServiceTrv_ResponsableGEP::ServiceResponsableGEP>;
  return acces;
}

// Rooms: the name alone.
TAccesCleSansEspaces AccesSalleGEP() {
  TAccesCleSansEspaces acces;
  acces.Chercher = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>& ACle) {
    return AutreQueLArticle(TranstyperObjet<TXiSalleGEP>(AVerification.FXiObj)->NumeroSalleGEPDeNom(ACle[0]), ANumero);
  };
  acces.Ecrire = [](TVerificationArticleTrv& AVerification, uint32_t ANumero, const std::vector<Chaine>&,
                    const std::vector<Chaine>& ANouvelles) {
    ServiceMiroirGEP(AVerification, &ServiceTrv_SalleGEP::ServiceSalleGEP)->ModifierNom(ANumero, ANouvelles[0]);
  };
  acces.Supprimer = &SupprimerMiroirGEP<&ServiceTrv_SalleGEP::ServiceSalleGEP>;
  return acces;
}

}  // namespace

void TVerificateurDivisionGEPSiPartie::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeDivisionGEP division;
  TranstyperObjet<TXiDivisionGEP_Base>(FXiObj)->LireArticle(ANumeroArticle, division);
  if (!division.Partie) return;
  // The division a part belongs to is the group of its tgr_ClassePartie
  // relation (the first by group number).
  if (GetBaseXiTrv()->XiRelationGroupeDivisionGEP()->NumeroDivisionDePartie(ANumeroArticle) == 0)
    AErreur = ErreurVerification(Format(LoadResString(rsVerifGEPPartieSansDivision), {ANumeroArticle}));
}

void TVerificateurGroupeGEPDeRelationGroupeDivisionGEP::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  AErreur.reset();
  TypeRelationGroupeDivisionGEP relation;
  TranstyperObjet<TXiRelationGroupeDivisionGEP_Base>(FXiObj)->LireArticle(ANumeroArticle, relation);
  TBaseXiTrv* base = GetBaseXiTrv();
  bool valide = true;
  switch (relation.GenreRelationRessourceGEP) {
    case tgr_GroupeComposante: valide = base->XiGroupeGEP()->ArticleExiste(relation.NumeroGroupe); break;
    case tgr_ClassePartie:
      // The "group" of a class part is the division it is a part of.
      valide = base->XiDivisionGEP()->ArticleExiste(relation.NumeroGroupe);
      break;
    default: break;
  }
  if (!valide)
    AErreur = ErreurVerification(Format(LoadResString(rsVerifGEPGroupeDeRelationIncorrect), {ANumeroArticle}));
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Tester(uint32_t ANumeroArticle,
                                                                                IOptionsVerification*,
                                                                                IPtr<IErreur>& AErreur) {
  AErreur.reset();
  FRelationsDuProfesseurGEP.clear();
  auto* relations = TranstyperObjet<TXiRelationProfesseurProfesseurGEP>(FXiObj);
  TypeRelationProfesseurProfesseurGEP relation;
  relations->LireArticle(ANumeroArticle, relation);
  // A relation that names no GEP teacher (0) shares it with nobody: every
  // relation of a school teacher not (or no longer) imported names 0.
  if (relation.NumeroProfesseurGEP == 0) return;
  const TDynArray<uint32_t> numeros =
      relations->NumerosRelationsDeProfesseurGEP(relation.NumeroProfesseurGEP).VersTableau();
  if (numeros.Length() < 2) return;
  FRelationsDuProfesseurGEP.assign(numeros.begin(), numeros.end());
  AErreur = ErreurVerification(Format(LoadResString(rsVerifGEPProfesseurReferencePlusieursFois),
                                      {ANumeroArticle, relation.NumeroProfesseurGEP, relation.NumeroProfesseur}));
}

void TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP::Corriger(uint32_t,
                                                                                  IOptionsVerification* AOptions,
                                                                                  IPtr<IErreur>& AErreur) {
  AErreur.reset();
  auto* relations = TranstyperObjet<TXiRelationProfesseurProfesseurGEP>(FXiObj);
  TXiProfesseurGEP* professeursGEP = GetBaseXiTrv()->XiProfesseurGEP();
  for (const uint32_t numero : FRelationsDuProfesseurGEP) {
    TypeRelationProfesseurProfesseurGEP relation;
    if (!relations->TryLireArticle(numero, relation)) continue;
    TypeProfesseurGEP professeur;
    if (!professeursGEP->TryLireArticle(relation.NumeroProfesseurGEP, professeur)) continue;
    if (AnsiSameText(relation.NumeroIndividuGEP, professeur.NumeroIndividu)) continue;
    // The relation whose individual number is not the teacher's is the one
    // that goes; the one that agrees with the import stays.
    const bool supprimee = AppelReussi([&] {
      IPtr<IServiceRelationProfesseurProfesseurGEP> service;
      ServiceTrv_RelationProfesseurProfesseurGEP::ServiceRelationProfesseurProfesseurGEP(FBaseXi->Services(), service);
      service->Supprimer(numero);
    });
    IPtr<IErreur> compte =
        ErreurVerification(Format(LoadResString(supprimee ? rsVerifGEPSuppressionRelationProfesseur
                                                          : rsVerifGEPSuppressionImpossibleRelationProfesseur),
                                  {numero}));
    if (!AErreur)
      AErreur = compte;
    else
      AErreur->AjouterResultat(IPtr<IResultat>(compte));
  }
  FRelationsDuProfesseurGEP.clear();
  TerminerArticle(AOptions);
}

void EnregistrerVerificationsMiroirsGEP() {
  TFormeCleSansEspaces::Enregistrer();
  TFormeCleSansEspaces::DeclarerAcces(u"DivisionGEP", AccesDivisionGEP());
  TFormeCleSansEspaces::DeclarerAcces(u"EleveGEP", AccesEleveGEP());
  TFormeCleSansEspaces::DeclarerAcces(u"GroupeGEP", AccesGroupeGEP());
  TFormeCleSansEspaces::DeclarerAcces(u"MatiereGEP", AccesMatiereGEP());
  TFormeCleSansEspaces::DeclarerAcces(u"ProfesseurGEP", AccesProfesseurGEP());
  TFormeCleSansEspaces::DeclarerAcces(u"ResponsableGEP", AccesResponsableGEP());
  TFormeCleSansEspaces::DeclarerAcces(u"SalleGEP", AccesSalleGEP());
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurDivisionGEPSiPartie>(
      u"TVerificateurDivisionGEPSiPartie");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurGroupeGEPDeRelationGroupeDivisionGEP>(
      u"TVerificateurGroupeGEPDeRelationGroupeDivisionGEP");
  TRegistreVerification::DeclarerVerificationParClasse<
      TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP>(
      u"TVerificateurUniciteProfesseurGEPDeRelationProfesseurProfesseurGEP");
}
