#include "verification/VerificationsTrv_CopiesUtilisateurs.h"

#include "foundation/Erreur.h"
#include "platform/Conversions.h"
#include "platform/ErreursClasses.h"
#include "tables/users/I_GestionBaseUtilisateurs.h"
#include "tables/people/TableTrv_CopieGroupeUtilisateur.h"
#include "tables/people/TableTrv_CopieUtilisateur.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"
#include "verification/DeclarationsVerification.h"
#include "verification/OptionsVerification.h"
#include "verification/RessourcesVerificationsMetier.h"

MK_DEFINIR_CLASSE(TVerificateurCopieGroupeUtilisateurNumeroOriginal, TVerificationArticleTrvCorrectionModification,
                  nullptr)
MK_DEFINIR_CLASSE(TVerificateurCopieGroupeUtilisateurNom, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCopieUtilisateurNumeroOriginal, TVerificationArticleTrvCorrectionModification, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCopieUtilisateurNom, TVerificationArticleTrv, nullptr)
MK_DEFINIR_CLASSE(TVerificateurCopieUtilisateurNumeroCopieGroupe, TVerificationArticleTrvCorrectionModification,
                  nullptr)

// Helpers of this unit, named apart from those of the other units that may
// share its translation unit.
namespace CopiesUtilisateursTrv {

// What the two kinds of copy differ in: the copy table, the source table
// of the users base, the source's name and the text that opens the faults.
struct TCopiesGroupes {
  using TTable = TXiCopieGroupeUtilisateur;
  using TRecord = TypeCopieGroupeUtilisateur;
  using TSource = TypeGroupeUtilisateurs;
  static TXiGroupeUtilisateurs* Sources() { return I_GestionBaseUtilisateurs::TableGroupesUtilisateurs(); }
  static const Chaine& Nom(const TSource& ASource) { return ASource.Nom; }
  static const TResourceString& Texte() { return rsVerifCopieGroupe; }
};

struct TCopiesUtilisateurs {
  using TTable = TXiCopieUtilisateur;
  using TRecord = TypeCopieUtilisateur;
  using TSource = TypeUtilisateur;
  static TXiUtilisateur* Sources() { return I_GestionBaseUtilisateurs::TableUtilisateurs(); }
  static const Chaine& Nom(const TSource& ASource) { return ASource.NomUtilisateur; }
  static const TResourceString& Texte() { return rsVerifCopieUtilisateur; }
};

// The copy names a source that the open users base does not hold. Without
// a users base nothing can be said of it.
template <class K>
bool SourceAbsente(const typename K::TRecord& ACopie) {
  const auto* sources = K::Sources();
  return ACopie.NumeroOriginal != 0 && sources != nullptr && !sources->ArticleExiste(ACopie.NumeroOriginal);
}

template <class K>
void TesterNumeroOriginal(TVerificationArticle& AVerification, uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  typename K::TRecord copie;
  TranstyperObjet<typename K::TTable>(AVerification.FXiObj)->LireArticle(ANumeroArticle, copie);
  if (SourceAbsente<K>(copie))
    AVerification.GenerationErreurStandard(LoadResString(rsVerifNumeroOriginalIncorrect), ANumeroArticle, AErreur);
}

template <class K>
void TesterNom(TVerificationArticle& AVerification, uint32_t ANumeroArticle, IPtr<IErreur>& AErreur) {
  AErreur.reset();
  typename K::TRecord copie;
  TranstyperObjet<typename K::TTable>(AVerification.FXiObj)->LireArticle(ANumeroArticle, copie);
  const Chaine debut = LoadResString(K::Texte()) + UIntToStr(ANumeroArticle);
  if (copie.Nom.empty()) AErreur = ErreurVerification(debut + LoadResString(rsVerifCopieNomNonRenseigne));
  const auto* sources = K::Sources();
  typename K::TSource source{};
  // An outdated name says more than an empty one: it replaces it.
  if (copie.NumeroOriginal != 0 && sources != nullptr && sources->TryLireArticle(copie.NumeroOriginal, source) &&
      K::Nom(source) != copie.Nom)
    AErreur = ErreurVerification(debut + LoadResString(rsVerifCopieNomPasAJour));
}

template <class K>
void CorrigerNom(TVerificationArticle& AVerification, uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                 IPtr<IErreur>& AErreur) {
  AErreur.reset();
  AOptions->SetArret(true);
  auto* copies = TranstyperObjet<typename K::TTable>(AVerification.FXiObj);
  typename K::TRecord copie;
  copies->LireArticle(ANumeroArticle, copie);
  if (copie.NumeroOriginal == 0) {
    if (copie.Nom.empty()) copies->Supprimer(ANumeroArticle);
    return;
  }
  // A copy whose source may not be read keeps its name until the users
  // base is open.
  auto* sources = K::Sources();
  if (sources == nullptr) return;
  typename K::TSource source{};
  if (copie.Nom.empty() || (sources->TryLireArticle(copie.NumeroOriginal, source) && K::Nom(source) != copie.Nom)) {
    sources->LireArticle(copie.NumeroOriginal, source);
    copie.Nom = K::Nom(source);
    copies->Modifier(ANumeroArticle, copie);
  }
}

// The users group of the source user in the profile under which the
// program is connected; False when the users base is not open.
bool GroupeAttendu(uint32_t AUtilisateur, uint32_t& AGroupe) {
  TXiAffectationUtilisateur* affectations = I_GestionBaseUtilisateurs::TableAffectationsUtilisateurs();
  TXiProfilServeur* profils = I_GestionBaseUtilisateurs::TableProfilsServeur();
  if (affectations == nullptr || profils == nullptr) return false;
  AGroupe = affectations->GetNumeroGroupeUtilisateurs(AUtilisateur, profils->GetNumeroProfilCourant());
  return true;
}

}  // namespace CopiesUtilisateursTrv

void TVerificateurCopieGroupeUtilisateurNumeroOriginal::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                               IPtr<IErreur>& AErreur) {
  CopiesUtilisateursTrv::TesterNumeroOriginal<CopiesUtilisateursTrv::TCopiesGroupes>(*this, ANumeroArticle, AErreur);
}

void TVerificateurCopieGroupeUtilisateurNumeroOriginal::CorrigerArticle(void* ARecord) {
  static_cast<TypeCopieGroupeUtilisateur*>(ARecord)->NumeroOriginal = 0;
}

void TVerificateurCopieGroupeUtilisateurNom::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                    IPtr<IErreur>& AErreur) {
  CopiesUtilisateursTrv::TesterNom<CopiesUtilisateursTrv::TCopiesGroupes>(*this, ANumeroArticle, AErreur);
}

void TVerificateurCopieGroupeUtilisateurNom::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                      IPtr<IErreur>& AErreur) {
  CopiesUtilisateursTrv::CorrigerNom<CopiesUtilisateursTrv::TCopiesGroupes>(*this, ANumeroArticle, AOptions, AErreur);
}

void TVerificateurCopieUtilisateurNumeroOriginal::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                         IPtr<IErreur>& AErreur) {
  CopiesUtilisateursTrv::TesterNumeroOriginal<CopiesUtilisateursTrv::TCopiesUtilisateurs>(*this, ANumeroArticle,
                                                                                          AErreur);
}

void TVerificateurCopieUtilisateurNumeroOriginal::CorrigerArticle(void* ARecord) {
  static_cast<TypeCopieUtilisateur*>(ARecord)->NumeroOriginal = 0;
}

void TVerificateurCopieUtilisateurNom::Tester(uint32_t ANumeroArticle, IOptionsVerification*, IPtr<IErreur>& AErreur) {
  CopiesUtilisateursTrv::TesterNom<CopiesUtilisateursTrv::TCopiesUtilisateurs>(*this, ANumeroArticle, AErreur);
}

void TVerificateurCopieUtilisateurNom::Corriger(uint32_t ANumeroArticle, IOptionsVerification* AOptions,
                                                IPtr<IErreur>& AErreur) {
  CopiesUtilisateursTrv::CorrigerNom<CopiesUtilisateursTrv::TCopiesUtilisateurs>(*this, ANumeroArticle, AOptions,
                                                                                 AErreur);
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::Tester(uint32_t ANumeroArticle, IOptionsVerification*,
                                                            IPtr<IErreur>& AErreur) {
  auto* copies = TranstyperObjet<TXiCopieUtilisateur>(FXiObj);
  TypeCopieUtilisateur copie;
  copies->LireArticle(ANumeroArticle, copie);
  if (copie.NumeroOriginal == 0 || copie.NumeroCopieGroupe == 0) return;
  uint32_t attendu = 0;
  if (!CopiesUtilisateursTrv::GroupeAttendu(copie.NumeroOriginal, attendu)) return;
  TypeCopieGroupeUtilisateur copieGroupe{};
  copies->FCopiesGroupes->TryLireArticle(copie.NumeroCopieGroupe, copieGroupe);
  if (copieGroupe.NumeroOriginal != attendu)
    AErreur = ErreurVerification(LoadResString(rsVerifCopieUtilisateur) + UIntToStr(ANumeroArticle) +
                                 LoadResString(rsVerifCopieGroupePasAJour));
}

void TVerificateurCopieUtilisateurNumeroCopieGroupe::CorrigerArticle(void* ARecord) {
  auto* copie = static_cast<TypeCopieUtilisateur*>(ARecord);
  uint32_t attendu = 0;
  if (!CopiesUtilisateursTrv::GroupeAttendu(copie->NumeroOriginal, attendu)) return;
  copie->NumeroCopieGroupe =
      TranstyperObjet<TXiCopieUtilisateur>(FXiObj)->FCopiesGroupes->GetNumeroCopieDOriginal(attendu);
}

void EnregistrerVerificationsCopiesUtilisateurs() {
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCopieGroupeUtilisateurNumeroOriginal>(
      u"TVerificateurCopieGroupeUtilisateurNumeroOriginal");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCopieGroupeUtilisateurNom>(
      u"TVerificateurCopieGroupeUtilisateurNom");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCopieUtilisateurNumeroOriginal>(
      u"TVerificateurCopieUtilisateurNumeroOriginal");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCopieUtilisateurNom>(
      u"TVerificateurCopieUtilisateurNom");
  TRegistreVerification::DeclarerVerificationParClasse<TVerificateurCopieUtilisateurNumeroCopieGroupe>(
      u"TVerificateurCopieUtilisateurNumeroCopieGroupe");
}
