// The pupil's one-field setters and their array twins, and the fields held in
// his contact record. The setters differ only by their row of cChamps (the
// field, its check, whether the array twin exists and counts its
// successes): each method is one call of the one shape over its row. The
// contact fields likewise share one shape over their row of
// cChampsCoordonnees (the check, the list the contact service comes from,
// the twin).
#include <variant>

#include "base/BaseXiTrv.h"
#include "datacore/ExceptionsXi.h"
#include "services/framework/Archetypes.h"
#include "services/framework/DetenteursCoordonneesAuthentifiants.h"
#include "services/interfaces/ServiceTrv_Coordonnees.h"
#include "services/people/ImplServiceTrv_Eleve.h"
#include "tables/people/TableTrv_Coordonnees.h"
#include "tables/administrative-import/TableTrv_DivisionGEP.h"
#include "tables/people/TableTrv_DossierMedical.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/administrative-import/TableTrv_EleveGEP.h"
#include "tables/structure/TableTrv_Etablissement.h"
#include "tables/structure/TableTrv_EtablissementBase.h"
#include "tables/structure/TableTrv_MEF.h"
#include "tables/people/TableTrv_MotifDeSortie.h"
#include "tables/structure/TableTrv_Pays.h"
#include "tables/people/TableTrv_Provenance.h"
#include "tables/people/TableTrv_RegimeSortie.h"
#include "tables/people/TableTrv_StatutEleve.h"
#include "tables/structure/TableTrv_Ville.h"

namespace {

// ---- The pupil's own fields

// The field of the record that a setter writes, by the type of its value.
using TAccesChamp = std::variant<uint32_t& (*)(TypeEleve&), Boolean& (*)(TypeEleve&), TDateTime& (*)(TypeEleve&),
                                 Chaine& (*)(TypeEleve&)>;

enum class Verification : uint8_t {
  Aucune,
  // The value designates a row of the checked table (0 accepted), before the
  // pupil is read.
  Existence,
  // The same once the pupil is read.
  ExistenceApresLecture,
  // The pupils table allows changing the pupil (the value itself is left to
  // the table's reference check).
  Modifiable,
  // A non-empty name designates an administrative-import division.
  DivisionGEP,
};

// The array twin: none, one that counts its successes, one that does not.
enum class Jumeau : uint8_t { Aucun, Compte, SansCompte };

struct TChampEleve {
  TAccesChamp Champ;
  Verification Controle;
  TXi* (*Table)(TBaseXiTrv&);  // the checked table, for the existence checks
  // The record is written only when the value differs from the stored one.
  bool SeulementSiDifferent;
  Jumeau FormeTableau;
};

// clang-format off
#define MK_CHAMP_ELEVE(AChemin) +[](TypeEleve& E) -> auto& { return E.AChemin; }
// clang-format on
#define MK_TABLE_ELEVE(AAcces) +[](TBaseXiTrv& B) -> TXi* { return B.AAcces(); }

// The rows, in the order of ChampEleve.
enum class ChampEleve : uint8_t {
  Civilite,
  Sexe,
  PaysNationalite,
  PaysNaissance,
  VilleNaissance,
  NumeroNational,
  NumeroDansEtablissement,
  MEFScolariteActive,
  StatutEleveScolariteActive,
  Redoublant,
  RegimeSortie,
  DateDebutScolariteActive,
  DateFinScolariteActive,
  MEFScolaritePrecedente,
  StatutEleveScolaritePrecedente,
  DateDebutScolaritePrecedente,
  DateFinScolaritePrecedente,
  EtablissementAnneePrecedente,
  NomClasseScolaritePrecedente,
  DernierEtablissement,
  NumeroDefautEtablissementBase,
  Provenance,
  MotifDeSortie,
  DateEntreeEtablissement,
  EleveGEP,
  NomDivisionGEP,
  Appel,
  AdhesionTransport,
  RencontresSepareesDesResponsables,
  DossierMedical,
  CompagnieAssurance,
  PoliceAssurance,
};

const TChampEleve cChamps[] = {
    {MK_CHAMP_ELEVE(NumeroCivilite), Verification::Aucune, nullptr, false, Jumeau::Aucun},
    {MK_CHAMP_ELEVE(InfoNaissance.Sexe), Verification::Aucune, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(InfoNaissance.NumeroPaysNat), Verification::Existence, MK_TABLE_ELEVE(XiPays), false,
     Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(InfoNaissance.NumeroPaysNaissance), Verification::Existence, MK_TABLE_ELEVE(XiPays), false,
     Jumeau::Compte},
    {MK_CHAMP_ELEVE(InfoNaissance.NumeroVilleNaissance), Verification::Existence, MK_TABLE_ELEVE(XiVille), false,
     Jumeau::Compte},
    {MK_CHAMP_ELEVE(NumeroNational), Verification::Aucune, nullptr, false, Jumeau::Aucun},
    {MK_CHAMP_ELEVE(NumeroDansEtablissement), Verification::Aucune, nullptr, false, Jumeau::Aucun},
    {MK_CHAMP_ELEVE(ScolariteActive.NumeroMEF), Verification::Existence, MK_TABLE_ELEVE(XiMEF), false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(ScolariteActive.NumeroStatutEleve), Verification::Existence, MK_TABLE_ELEVE(XiStatutEleve), false,
     Jumeau::Compte},
    {MK_CHAMP_ELEVE(ScolariteActive.Redoublant), Verification::Aucune, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(ScolariteActive.NumeroRegimeSortie), Verification::Existence, MK_TABLE_ELEVE(XiRegimeSortie), false,
     Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(ScolariteActive.DateDebutScolarite), Verification::Aucune, nullptr, false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(ScolariteActive.DateFinScolarite), Verification::Aucune, nullptr, false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(ScolaritePrecedente.NumeroMEF), Verification::Existence, MK_TABLE_ELEVE(XiMEF), true,
     Jumeau::Compte},
    {MK_CHAMP_ELEVE(ScolaritePrecedente.NumeroStatutEleve), Verification::Existence, MK_TABLE_ELEVE(XiStatutEleve),
     false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(ScolaritePrecedente.DateDebutScolarite), Verification::Aucune, nullptr, false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(ScolaritePrecedente.DateFinScolarite), Verification::Aucune, nullptr, false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(ScolaritePrecedente.NumeroEtablissement), Verification::Existence, MK_TABLE_ELEVE(XiEtablissement),
     true, Jumeau::Compte},
    {MK_CHAMP_ELEVE(ScolaritePrecedente.NomClasse), Verification::Aucune, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(NumeroDernierEtablissement), Verification::Existence, MK_TABLE_ELEVE(XiEtablissement), false,
     Jumeau::Compte},
    {MK_CHAMP_ELEVE(NumeroDefautEtablissementBase), Verification::ExistenceApresLecture,
     MK_TABLE_ELEVE(XiEtablissementBase), false, Jumeau::Aucun},
    {MK_CHAMP_ELEVE(NumeroProvenance), Verification::Existence, MK_TABLE_ELEVE(XiProvenance), false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(NumeroMotifDeSortie), Verification::Existence, MK_TABLE_ELEVE(XiMotifDeSortie), false,
     Jumeau::Compte},
    {MK_CHAMP_ELEVE(DateEntreeEtablissement), Verification::Aucune, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(NumeroEleveGEP), Verification::Existence, MK_TABLE_ELEVE(XiEleveGEP), false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(NomDivisionGEP), Verification::DivisionGEP, nullptr, false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(Appel), Verification::Aucune, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(AdhesionTransport), Verification::Aucune, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(RencontresSepareesDesResponsables), Verification::Aucune, nullptr, false, Jumeau::SansCompte},
    {MK_CHAMP_ELEVE(NumeroDossierMedical), Verification::Existence, MK_TABLE_ELEVE(XiDossierMedical), false,
     Jumeau::Aucun},
    {MK_CHAMP_ELEVE(NumeroCompagnieAssurance), Verification::Modifiable, nullptr, false, Jumeau::Compte},
    {MK_CHAMP_ELEVE(PoliceAssurance), Verification::Modifiable, nullptr, false, Jumeau::Aucun},
};
static_assert(std::size(cChamps) == static_cast<size_t>(ChampEleve::PoliceAssurance) + 1);

#undef MK_CHAMP_ELEVE
#undef MK_TABLE_ELEVE

const TChampEleve& Ligne(ChampEleve AChamp) { return cChamps[static_cast<size_t>(AChamp)]; }

void VerifierValeur(TBaseXiTrv& ABase, const TChampEleve& ALigne, uint32_t AValeur) {
  ALigne.Table(ABase)->VerifierArticleExiste(AValeur, true);
}
void VerifierValeur(TBaseXiTrv&, const TChampEleve&, Boolean) {}
void VerifierValeur(TBaseXiTrv&, const TChampEleve&, TDateTime) {}
void VerifierValeur(TBaseXiTrv& ABase, const TChampEleve& ALigne, const Chaine& AValeur) {
  // The pupil names his division by its name; an empty name takes him out
  // of any.
  if (ALigne.Controle != Verification::DivisionGEP || AValeur.empty()) return;
  TXiDivisionGEP& divisions = *ABase.XiDivisionGEP();
  if (divisions.ChercherDivision(AValeur, false) == 0) throw EExceptionArticleInexistant(&divisions, 0);
}

// The single setter: its check, the pupil read, the field set, the record
// written (the table checks the references), without a transaction of its
// own.
template <class V>
void ModifierChamp(TBaseXiTrv& ABase, ChampEleve AChamp, uint32_t ANumeroEleve, const V& AValeur) {
  const TChampEleve& ligne = Ligne(AChamp);
  TXiEleve& eleves = *ABase.XiEleve();
  if (ligne.Controle == Verification::Existence || ligne.Controle == Verification::DivisionGEP)
    VerifierValeur(ABase, ligne, AValeur);
  else if (ligne.Controle == Verification::Modifiable)
    TServicesBase::VerifierArticleModifiable(&eleves, ANumeroEleve);
  TypeEleve eleve;
  eleves.LireArticle(ANumeroEleve, eleve);
  if (ligne.Controle == Verification::ExistenceApresLecture) VerifierValeur(ABase, ligne, AValeur);
  V& champ = std::get<V& (*)(TypeEleve&)>(ligne.Champ)(eleve);
  if (ligne.SeulementSiDifferent && champ == AValeur) return;
  champ = AValeur;
  Ecriture<TypeEleve>(eleves, ANumeroEleve, eleve);
}

// The array twin: the common loop over the single setter ASimple, counting
// its successes as the row says.
IPtr<IResultat> ModifierChampTableau(TBaseXiTrv& ABase, ChampEleve AChamp, TOpenArray<uint32_t> ATableauEleves,
                                     TypeOptionOperationTableau AOption, const std::function<void(uint32_t)>& ASimple) {
  const Comptage comptage = Ligne(AChamp).FormeTableau == Jumeau::Compte ? Comptage::Succes : Comptage::SansSucces;
  return TServiceLocal::OperationTableau(GenreTableau::Modification, comptage, *ABase.XiEleve(), ATableauEleves,
                                         AOption, ASimple);
}

// ---- The fields of the contact record

enum class ChampCoordonnees : uint8_t {
  Adresse1,
  Adresse2,
  Adresse3,
  Adresse4,
  CodePostal,
  Ville,
  Pays,
  EmailAutorise,
  SMSAutorise,
  AccepteCourrier,
  TelephonePortable,
  IndicatifTelephonique,
};

struct TChampCoordonnees {
  TXi* (*Table)(TBaseXiTrv&);  // the table the value must designate a row of (0 accepted), or nil
  // The contact service of the school base object's list rather than the
  // service's own.
  bool ListeBase;
  Jumeau FormeTableau;
};

#define MK_TABLE_ELEVE(AAcces) +[](TBaseXiTrv& B) -> TXi* { return B.AAcces(); }

const TChampCoordonnees cChampsCoordonnees[] = {
    {nullptr, false, Jumeau::Aucun},                  // Adresse1
    {nullptr, false, Jumeau::Aucun},                  // Adresse2
    {nullptr, false, Jumeau::Aucun},                  // Adresse3
    {nullptr, false, Jumeau::Aucun},                  // Adresse4
    {nullptr, false, Jumeau::Aucun},                  // CodePostal
    {MK_TABLE_ELEVE(XiVille), false, Jumeau::Aucun},  // Ville
    {MK_TABLE_ELEVE(XiPays), false, Jumeau::Compte},  // Pays
    {nullptr, false, Jumeau::Compte},                 // EmailAutorise
    {nullptr, false, Jumeau::Compte},                 // SMSAutorise
    {nullptr, true, Jumeau::SansCompte},              // AccepteCourrier
    {nullptr, false, Jumeau::Aucun},                  // TelephonePortable
    {nullptr, false, Jumeau::Aucun},                  // IndicatifTelephonique
};
static_assert(std::size(cChampsCoordonnees) == static_cast<size_t>(ChampCoordonnees::IndicatifTelephonique) + 1);

#undef MK_TABLE_ELEVE

const TChampCoordonnees& Ligne(ChampCoordonnees AChamp) { return cChampsCoordonnees[static_cast<size_t>(AChamp)]; }

// One contact field of the pupil: the check of the value, the pupil read;
// then, on his contact record when he has one, the contact service's setter
// (AExistant); otherwise a record of the contact table's defaults with the
// field set (ANouveau) created through the contact service and linked to
// the pupil. A failure of the contact service undoes everything, the new
// record included.
void ModifierChampCoordonnees(TServiceEleve& AService, ChampCoordonnees AChamp, uint32_t ANumeroEleve,
                              uint32_t AValeurVerifiee,
                              const std::function<void(IServiceCoordonnees&, uint32_t)>& AExistant,
                              const std::function<void(TypeCoordonnees&)>& ANouveau) {
  const TChampCoordonnees& ligne = Ligne(AChamp);
  TBaseXiTrv& base = AService.BaseTrv();
  AService.DansTransaction([&] {
    if (ligne.Table != nullptr) ligne.Table(base)->VerifierArticleExiste(AValeurVerifiee, true);
    TXiEleve& eleves = *base.XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    const IPtr<IServiceCoordonnees> coordonnees =
        ligne.ListeBase ? AService.ServiceListeBase<IServiceCoordonnees>() : AService.Service<IServiceCoordonnees>();
    ModifierCoordonneesDetenues(*base.XiCoordonnees(), *coordonnees, eleve.NumeroCoordonnees, AExistant, ANouveau,
                                [&] { Ecriture<TypeEleve>(eleves, ANumeroEleve, eleve); });
  });
}

IPtr<IResultat> ModifierChampCoordonneesTableau(TBaseXiTrv& ABase, ChampCoordonnees AChamp,
                                                TOpenArray<uint32_t> ATableauEleves, TypeOptionOperationTableau AOption,
                                                const std::function<void(uint32_t)>& ASimple) {
  const Comptage comptage = Ligne(AChamp).FormeTableau == Jumeau::Compte ? Comptage::Succes : Comptage::SansSucces;
  return TServiceLocal::OperationTableau(GenreTableau::Modification, comptage, *ABase.XiEleve(), ATableauEleves,
                                         AOption, ASimple);
}

}  // namespace

// ---- Schooling and administrative fields

void TServiceEleve::ModifierCivilite(uint32_t ANumeroEleve, uint32_t ANumeroCivilite) {
  ModifierChamp(BaseTrv(), ChampEleve::Civilite, ANumeroEleve, ANumeroCivilite);
}

void TServiceEleve::ModifierSexe(uint32_t ANumeroEleve, bool ASexe) {
  ModifierChamp(BaseTrv(), ChampEleve::Sexe, ANumeroEleve, Boolean(ASexe));
}

IPtr<IResultat> TServiceEleve::ModifierSexeTableau(TOpenArray<uint32_t> ATableauEleves, bool ASexe,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::Sexe, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierSexe(ANumero, ASexe); });
}

void TServiceEleve::ModifierPaysNationalite(uint32_t ANumeroEleve, uint32_t ANumeroPaysNat) {
  ModifierChamp(BaseTrv(), ChampEleve::PaysNationalite, ANumeroEleve, ANumeroPaysNat);
}

IPtr<IResultat> TServiceEleve::ModifierPaysNationaliteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              uint32_t ANumeroPaysNat,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::PaysNationalite, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierPaysNationalite(ANumero, ANumeroPaysNat); });
}

void TServiceEleve::ModifierPaysNaissance(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  ModifierChamp(BaseTrv(), ChampEleve::PaysNaissance, ANumeroEleve, ANumeroPays);
}

IPtr<IResultat> TServiceEleve::ModifierPaysNaissanceTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroPays,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::PaysNaissance, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierPaysNaissance(ANumero, ANumeroPays); });
}

void TServiceEleve::ModifierVilleNaissance(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  ModifierChamp(BaseTrv(), ChampEleve::VilleNaissance, ANumeroEleve, ANumeroVille);
}

IPtr<IResultat> TServiceEleve::ModifierVilleNaissanceTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroVille,
                                                             TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::VilleNaissance, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierVilleNaissance(ANumero, ANumeroVille); });
}

void TServiceEleve::ModifierNumeroNational(uint32_t ANumeroEleve, const Chaine& ANumeroNational) {
  ModifierChamp(BaseTrv(), ChampEleve::NumeroNational, ANumeroEleve, ANumeroNational);
}

void TServiceEleve::ModifierNumeroDansEtablissement(uint32_t ANumeroEleve, const Chaine& ANumeroDansEtablissement) {
  ModifierChamp(BaseTrv(), ChampEleve::NumeroDansEtablissement, ANumeroEleve, ANumeroDansEtablissement);
}

void TServiceEleve::ModifierMEFScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroMEF) {
  ModifierChamp(BaseTrv(), ChampEleve::MEFScolariteActive, ANumeroEleve, ANumeroMEF);
}

IPtr<IResultat> TServiceEleve::ModifierMEFScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                 uint32_t ANumeroMEF,
                                                                 TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::MEFScolariteActive, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierMEFScolariteActive(ANumero, ANumeroMEF); });
}

void TServiceEleve::ModifierStatutEleveScolariteActive(uint32_t ANumeroEleve, uint32_t ANumeroStatutEleve) {
  ModifierChamp(BaseTrv(), ChampEleve::StatutEleveScolariteActive, ANumeroEleve, ANumeroStatutEleve);
}

IPtr<IResultat> TServiceEleve::ModifierStatutEleveScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                         uint32_t ANumeroStatutEleve,
                                                                         TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::StatutEleveScolariteActive, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierStatutEleveScolariteActive(ANumero, ANumeroStatutEleve); });
}

void TServiceEleve::ModifierRedoublant(uint32_t ANumeroEleve, bool ARedoublant) {
  ModifierChamp(BaseTrv(), ChampEleve::Redoublant, ANumeroEleve, Boolean(ARedoublant));
}

IPtr<IResultat> TServiceEleve::ModifierRedoublantTableau(TOpenArray<uint32_t> ATableauEleves, bool ARedoublant,
                                                         TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::Redoublant, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierRedoublant(ANumero, ARedoublant); });
}

void TServiceEleve::ModifierRegimeSortie(uint32_t ANumeroEleve, uint32_t ANumeroRegimeSortie) {
  ModifierChamp(BaseTrv(), ChampEleve::RegimeSortie, ANumeroEleve, ANumeroRegimeSortie);
}

IPtr<IResultat> TServiceEleve::ModifierRegimeSortieTableau(TOpenArray<uint32_t> ATableauEleves,
                                                           uint32_t ANumeroRegimeSortie,
                                                           TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::RegimeSortie, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierRegimeSortie(ANumero, ANumeroRegimeSortie); });
}

void TServiceEleve::ModifierDateDebutScolariteActive(uint32_t ANumeroEleve, TDateTime ADateDebutScolarite) {
  ModifierChamp(BaseTrv(), ChampEleve::DateDebutScolariteActive, ANumeroEleve, ADateDebutScolarite);
}

IPtr<IResultat> TServiceEleve::ModifierDateDebutScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                       TDateTime ADateDebutScolarite,
                                                                       TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::DateDebutScolariteActive, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierDateDebutScolariteActive(ANumero, ADateDebutScolarite); });
}

void TServiceEleve::ModifierDateFinScolariteActive(uint32_t ANumeroEleve, TDateTime ADateFinScolarite) {
  ModifierChamp(BaseTrv(), ChampEleve::DateFinScolariteActive, ANumeroEleve, ADateFinScolarite);
}

IPtr<IResultat> TServiceEleve::ModifierDateFinScolariteActiveTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                     TDateTime ADateFinScolarite,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::DateFinScolariteActive, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierDateFinScolariteActive(ANumero, ADateFinScolarite); });
}

void TServiceEleve::ModifierMEFScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroMEF) {
  ModifierChamp(BaseTrv(), ChampEleve::MEFScolaritePrecedente, ANumeroEleve, ANumeroMEF);
}

IPtr<IResultat> TServiceEleve::ModifierMEFScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                     uint32_t ANumeroMEF,
                                                                     TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::MEFScolaritePrecedente, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierMEFScolaritePrecedente(ANumero, ANumeroMEF); });
}

void TServiceEleve::ModifierStatutEleveScolaritePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroStatutEleve) {
  ModifierChamp(BaseTrv(), ChampEleve::StatutEleveScolaritePrecedente, ANumeroEleve, ANumeroStatutEleve);
}

IPtr<IResultat> TServiceEleve::ModifierStatutEleveScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                             uint32_t ANumeroStatutEleve,
                                                                             TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::StatutEleveScolaritePrecedente, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierStatutEleveScolaritePrecedente(ANumero, ANumeroStatutEleve); });
}

void TServiceEleve::ModifierDateDebutScolaritePrecedente(uint32_t ANumeroEleve, TDateTime ADateDebutScolarite) {
  ModifierChamp(BaseTrv(), ChampEleve::DateDebutScolaritePrecedente, ANumeroEleve, ADateDebutScolarite);
}

IPtr<IResultat> TServiceEleve::ModifierDateDebutScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                           TDateTime ADateDebutScolarite,
                                                                           TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::DateDebutScolaritePrecedente, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierDateDebutScolaritePrecedente(ANumero, ADateDebutScolarite); });
}

void TServiceEleve::ModifierDateFinScolaritePrecedente(uint32_t ANumeroEleve, TDateTime ADateFinScolarite) {
  ModifierChamp(BaseTrv(), ChampEleve::DateFinScolaritePrecedente, ANumeroEleve, ADateFinScolarite);
}

IPtr<IResultat> TServiceEleve::ModifierDateFinScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                         TDateTime ADateFinScolarite,
                                                                         TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::DateFinScolaritePrecedente, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierDateFinScolaritePrecedente(ANumero, ADateFinScolarite); });
}

void TServiceEleve::ModifierEtablissementAnneePrecedente(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) {
  ModifierChamp(BaseTrv(), ChampEleve::EtablissementAnneePrecedente, ANumeroEleve, ANumeroEtablissement);
}

IPtr<IResultat> TServiceEleve::ModifierEtablissementAnneePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                           uint32_t ANumeroEtablissement,
                                                                           TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::EtablissementAnneePrecedente, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierEtablissementAnneePrecedente(ANumero, ANumeroEtablissement); });
}

void TServiceEleve::ModifierNomClasseScolaritePrecedente(uint32_t ANumeroEleve, const Chaine& ANomClasse) {
  ModifierChamp(BaseTrv(), ChampEleve::NomClasseScolaritePrecedente, ANumeroEleve, ANomClasse);
}

IPtr<IResultat> TServiceEleve::ModifierNomClasseScolaritePrecedenteTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                           const Chaine& ANomClasse,
                                                                           TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::NomClasseScolaritePrecedente, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierNomClasseScolaritePrecedente(ANumero, ANomClasse); });
}

void TServiceEleve::ModifierDernierEtablissement(uint32_t ANumeroEleve, uint32_t ANumeroEtablissement) {
  ModifierChamp(BaseTrv(), ChampEleve::DernierEtablissement, ANumeroEleve, ANumeroEtablissement);
}

IPtr<IResultat> TServiceEleve::ModifierDernierEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                   uint32_t ANumeroEtablissement,
                                                                   TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::DernierEtablissement, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierDernierEtablissement(ANumero, ANumeroEtablissement); });
}

void TServiceEleve::ModifierNumeroDefautEtablissementBase(uint32_t ANumeroEleve, uint32_t ANumeroEtablissementBase) {
  ModifierChamp(BaseTrv(), ChampEleve::NumeroDefautEtablissementBase, ANumeroEleve, ANumeroEtablissementBase);
}

void TServiceEleve::ModifierProvenance(uint32_t ANumeroEleve, uint32_t ANumeroProvenance) {
  ModifierChamp(BaseTrv(), ChampEleve::Provenance, ANumeroEleve, ANumeroProvenance);
}

IPtr<IResultat> TServiceEleve::ModifierProvenanceTableau(TOpenArray<uint32_t> ATableauEleves,
                                                         uint32_t ANumeroProvenance,
                                                         TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::Provenance, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierProvenance(ANumero, ANumeroProvenance); });
}

void TServiceEleve::ModifierMotifDeSortie(uint32_t ANumeroEleve, uint32_t ANumeroMotifDeSortie) {
  ModifierChamp(BaseTrv(), ChampEleve::MotifDeSortie, ANumeroEleve, ANumeroMotifDeSortie);
}

IPtr<IResultat> TServiceEleve::ModifierMotifDeSortieTableau(TOpenArray<uint32_t> ATableauEleves,
                                                            uint32_t ANumeroMotifDeSortie,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::MotifDeSortie, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierMotifDeSortie(ANumero, ANumeroMotifDeSortie); });
}

void TServiceEleve::ModifierDateEntreeEtablissement(uint32_t ANumeroEleve, TDateTime ADateEntreeEtablissement) {
  ModifierChamp(BaseTrv(), ChampEleve::DateEntreeEtablissement, ANumeroEleve, ADateEntreeEtablissement);
}

IPtr<IResultat> TServiceEleve::ModifierDateEntreeEtablissementTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                      TDateTime ADateEntreeEtablissement,
                                                                      TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::DateEntreeEtablissement, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierDateEntreeEtablissement(ANumero, ADateEntreeEtablissement); });
}

void TServiceEleve::ModifierEleveGEP(uint32_t ANumeroEleve, uint32_t ANumeroEleveGEP) {
  ModifierChamp(BaseTrv(), ChampEleve::EleveGEP, ANumeroEleve, ANumeroEleveGEP);
}

IPtr<IResultat> TServiceEleve::ModifierEleveGEPTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroEleveGEP,
                                                       TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::EleveGEP, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierEleveGEP(ANumero, ANumeroEleveGEP); });
}

void TServiceEleve::ModifierNomDivisionGEP(uint32_t ANumeroEleve, const Chaine& ANomDivisionGEP) {
  ModifierChamp(BaseTrv(), ChampEleve::NomDivisionGEP, ANumeroEleve, ANomDivisionGEP);
}

IPtr<IResultat> TServiceEleve::ModifierNomDivisionGEPTableau(TOpenArray<uint32_t> ATableauEleves,
                                                             const Chaine& ANomDivisionGEP,
                                                             TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::NomDivisionGEP, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierNomDivisionGEP(ANumero, ANomDivisionGEP); });
}

void TServiceEleve::ModifierAppel(uint32_t ANumeroEleve, bool AAppel) {
  ModifierChamp(BaseTrv(), ChampEleve::Appel, ANumeroEleve, Boolean(AAppel));
}

IPtr<IResultat> TServiceEleve::ModifierAppelTableau(TOpenArray<uint32_t> ATableauEleves, bool AAppel,
                                                    TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::Appel, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierAppel(ANumero, AAppel); });
}

void TServiceEleve::ModifierAdhesionTransport(uint32_t ANumeroEleve, bool AAdhesionTransport) {
  ModifierChamp(BaseTrv(), ChampEleve::AdhesionTransport, ANumeroEleve, Boolean(AAdhesionTransport));
}

IPtr<IResultat> TServiceEleve::ModifierAdhesionTransportTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                bool AAdhesionTransport,
                                                                TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::AdhesionTransport, ATableauEleves, AOption,
                              [&](uint32_t ANumero) { ModifierAdhesionTransport(ANumero, AAdhesionTransport); });
}

void TServiceEleve::ModifierRencontresSepareesDesResponsables(uint32_t ANumeroEleve,
                                                              bool ARencontresSepareesDesResponsables) {
  ModifierChamp(BaseTrv(), ChampEleve::RencontresSepareesDesResponsables, ANumeroEleve,
                Boolean(ARencontresSepareesDesResponsables));
}

IPtr<IResultat> TServiceEleve::ModifierRencontresSepareesDesResponsablesTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                                bool ARencontresSepareesDesResponsables,
                                                                                TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(BaseTrv(), ChampEleve::RencontresSepareesDesResponsables, ATableauEleves, AOption,
                              [&](uint32_t ANumero) {
                                ModifierRencontresSepareesDesResponsables(ANumero, ARencontresSepareesDesResponsables);
                              });
}

void TServiceEleve::ModifierDossierMedical(uint32_t ANumeroEleve, uint32_t ANumeroDossierMedical) {
  ModifierChamp(BaseTrv(), ChampEleve::DossierMedical, ANumeroEleve, ANumeroDossierMedical);
}

void TServiceEleve::ModifierCompagnieAssurance(uint32_t ANumeroEleve, uint32_t ANumeroCompagnieAssurance) {
  ModifierChamp(BaseTrv(), ChampEleve::CompagnieAssurance, ANumeroEleve, ANumeroCompagnieAssurance);
}

IPtr<IResultat> TServiceEleve::ModifierCompagnieAssuranceTableau(TOpenArray<uint32_t> ATableauEleves,
                                                                 uint32_t ANumeroCompagnieAssurance,
                                                                 TypeOptionOperationTableau AOption) {
  return ModifierChampTableau(
      BaseTrv(), ChampEleve::CompagnieAssurance, ATableauEleves, AOption,
      [&](uint32_t ANumero) { ModifierCompagnieAssurance(ANumero, ANumeroCompagnieAssurance); });
}

void TServiceEleve::ModifierPoliceAssurance(uint32_t ANumeroEleve, const Chaine& APoliceAssurance) {
  ModifierChamp(BaseTrv(), ChampEleve::PoliceAssurance, ANumeroEleve, APoliceAssurance);
}

// ---- Contact fields

void TServiceEleve::ModifierAdresse1(uint32_t ANumeroEleve, const Chaine& AAdresse1) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::Adresse1, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierAdresse1(ANumero, AAdresse1); },
      [&](TypeCoordonnees& C) { C.Adresse1 = AAdresse1; });
}

void TServiceEleve::ModifierAdresse2(uint32_t ANumeroEleve, const Chaine& AAdresse2) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::Adresse2, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierAdresse2(ANumero, AAdresse2); },
      [&](TypeCoordonnees& C) { C.Adresse2 = AAdresse2; });
}

void TServiceEleve::ModifierAdresse3(uint32_t ANumeroEleve, const Chaine& AAdresse3) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::Adresse3, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierAdresse3(ANumero, AAdresse3); },
      [&](TypeCoordonnees& C) { C.Adresse3 = AAdresse3; });
}

void TServiceEleve::ModifierAdresse4(uint32_t ANumeroEleve, const Chaine& AAdresse4) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::Adresse4, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierAdresse4(ANumero, AAdresse4); },
      [&](TypeCoordonnees& C) { C.Adresse4 = AAdresse4; });
}

void TServiceEleve::ModifierCodePostal(uint32_t ANumeroEleve, const Chaine& ACodePostal) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::CodePostal, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierCodePostal(ANumero, ACodePostal); },
      [&](TypeCoordonnees& C) { C.CodePostal = ACodePostal; });
}

void TServiceEleve::ModifierVille(uint32_t ANumeroEleve, uint32_t ANumeroVille) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::Ville, ANumeroEleve, ANumeroVille,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierNumeroVille(ANumero, ANumeroVille); },
      [&](TypeCoordonnees& C) { C.NumeroVille = ANumeroVille; });
}

void TServiceEleve::ModifierPays(uint32_t ANumeroEleve, uint32_t ANumeroPays) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::Pays, ANumeroEleve, ANumeroPays,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierNumeroPays(ANumero, ANumeroPays); },
      [&](TypeCoordonnees& C) { C.NumeroPays = ANumeroPays; });
}

IPtr<IResultat> TServiceEleve::ModifierPaysTableau(TOpenArray<uint32_t> ATableauEleves, uint32_t ANumeroPays,
                                                   TypeOptionOperationTableau AOption) {
  return ModifierChampCoordonneesTableau(BaseTrv(), ChampCoordonnees::Pays, ATableauEleves, AOption,
                                         [&](uint32_t ANumero) { ModifierPays(ANumero, ANumeroPays); });
}

void TServiceEleve::ModifierEmailAutorise(uint32_t ANumeroEleve, bool AEmailAutorise) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::EmailAutorise, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierEmailAutorise(ANumero, AEmailAutorise); },
      [&](TypeCoordonnees& C) { C.EmailAutorise = AEmailAutorise; });
}

IPtr<IResultat> TServiceEleve::ModifierEmailAutoriseTableau(TOpenArray<uint32_t> ATableauEleves, bool AEmailAutorise,
                                                            TypeOptionOperationTableau AOption) {
  return ModifierChampCoordonneesTableau(BaseTrv(), ChampCoordonnees::EmailAutorise, ATableauEleves, AOption,
                                         [&](uint32_t ANumero) { ModifierEmailAutorise(ANumero, AEmailAutorise); });
}

void TServiceEleve::ModifierSMSAutorise(uint32_t ANumeroEleve, bool ASMSAutorise) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::SMSAutorise, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierSMSAutorise(ANumero, ASMSAutorise); },
      [&](TypeCoordonnees& C) { C.SMSAutorise = ASMSAutorise; });
}

IPtr<IResultat> TServiceEleve::ModifierSMSAutoriseTableau(TOpenArray<uint32_t> ATableauEleves, bool ASMSAutorise,
                                                          TypeOptionOperationTableau AOption) {
  return ModifierChampCoordonneesTableau(BaseTrv(), ChampCoordonnees::SMSAutorise, ATableauEleves, AOption,
                                         [&](uint32_t ANumero) { ModifierSMSAutorise(ANumero, ASMSAutorise); });
}

void TServiceEleve::ModifierAccepteCourrier(uint32_t ANumeroEleve, bool AAccepteCourrier) {
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::AccepteCourrier, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { S.ModifierCourrierPapierAutorise(ANumero, AAccepteCourrier); },
      [&](TypeCoordonnees& C) { C.CourrierPapierAutorise = AAccepteCourrier; });
}

IPtr<IResultat> TServiceEleve::ModifierAccepteCourrierTableau(TOpenArray<uint32_t> ATableauEleves,
                                                              bool AAccepteCourrier,
                                                              TypeOptionOperationTableau AOption) {
  return ModifierChampCoordonneesTableau(BaseTrv(), ChampCoordonnees::AccepteCourrier, ATableauEleves, AOption,
                                         [&](uint32_t ANumero) { ModifierAccepteCourrier(ANumero, AAccepteCourrier); });
}

void TServiceEleve::ModifierTelephonePortable(uint32_t ANumeroEleve, const Chaine& ATelephonePortable) {
  const TXiCoordonnees& table = *BaseTrv().XiCoordonnees();
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::TelephonePortable, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { ModifierNumeroPortable(S, table, ANumero, ATelephonePortable); },
      [&](TypeCoordonnees& C) { C.TelephonePortable.Numero = ATelephonePortable; });
}

void TServiceEleve::ModifierIndicatifTelephonique(uint32_t ANumeroEleve, const Chaine& AIndicatif) {
  const TXiCoordonnees& table = *BaseTrv().XiCoordonnees();
  ModifierChampCoordonnees(
      *this, ChampCoordonnees::IndicatifTelephonique, ANumeroEleve, 0,
      [&](IServiceCoordonnees& S, uint32_t ANumero) { ModifierIndicatifPortable(S, table, ANumero, AIndicatif); },
      [&](TypeCoordonnees& C) { C.TelephonePortable.Indicatif = AIndicatif; });
}

void TServiceEleve::ModifierEmail(uint32_t ANumeroEleve, const Chaine& AEmail, bool ACorrDefautEmailAutorise) {
  DansTransaction([&] {
    TBaseXiTrv& base = BaseTrv();
    TXiEleve& eleves = *base.XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    ModifierEmailDetenu(*base.XiCoordonnees(), *Service<IServiceCoordonnees>(), eleve.NumeroCoordonnees, AEmail,
                        ACorrDefautEmailAutorise, [&] { Ecriture<TypeEleve>(eleves, ANumeroEleve, eleve); });
  });
}

void TServiceEleve::ModifierCoordonnees(uint32_t ANumeroEleve, uint32_t ANumeroCoordonnees, bool AAvecSuppression) {
  DansTransaction([&] {
    TXiEleve& eleves = *BaseTrv().XiEleve();
    TypeEleve eleve;
    eleves.LireArticle(ANumeroEleve, eleve);
    Service<IServiceCoordonnees>()->FaireSurChangement(eleve.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression);
    eleve.NumeroCoordonnees = ANumeroCoordonnees;
    Ecriture<TypeEleve>(eleves, ANumeroEleve, eleve);
  });
}
