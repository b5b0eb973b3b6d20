#include "tables/users/NetXiBaseUtilisateurs.h"

#include "datacore/ExceptionsXi.h"
#include "datacore/ResultatsBase.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Format.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/common/RessourcesTablesReference.h"

using namespace Type_ProduitMorvaneKelsa;

namespace {

// A value of a one-byte enumeration read from outside must name one of its
// values: the article is refused rather than given an undefined value.
uint8_t OrdinalVerifie(uint32_t AValeur, uint32_t AMaximum, const char16_t* AChamp) {
  if (AValeur > AMaximum)
    throw EExceptionDeserialisationArticle(NouvelleErreur(
        Format(LoadResString(rsValeurHorsLimites), {Chaine(AChamp) + u" = " + Format(u"%d", {AValeur})})));
  return static_cast<uint8_t>(AValeur);
}

// A malformed hexadecimal text (EConvertError) refuses the article.
template <class TCrypte>
void DepuisHexaVerifie(TCrypte& AChamp, const Chaine& AHexa) {
  try {
    AChamp.DepuisHexa(AHexa);
  } catch (const EConvertError& e) {
    throw EExceptionDeserialisationArticle(NouvelleErreur(e.Message()));
  }
}

const TypeVersion& Version_3_0_1() {
  static const TypeVersion version = CreerVersion({3, 0, 1});
  return version;
}

}  // namespace

// ------------------------------------------------------------ TNetXiBaseUtilisateurs

MK_DEFINIR_CLASSE(TNetXiBaseUtilisateurs, TNetXiMonoFichier, nullptr)

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion,
                                               const Chaine& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiMonoFichier(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FBaseUtilisateurs(dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi)) {}

void TNetXiBaseUtilisateurs::EcrireControle(IFormatter* AFormatter) {
  AFormatter->WriteLongInt(cMarqueurControleBaseUtilisateurs);
  AFormatter->WriteLongWord(TXi::NbArticles(FXi));
}

void TNetXiBaseUtilisateurs::LireControle(IFormatter* AFormatter) {
  int32_t marqueur = 0;
  AFormatter->ReadLongInt(marqueur);
  if (marqueur != cMarqueurControleBaseUtilisateurs)
    throw EExceptionLectureStream(NouvelleErreur(LoadResString(rsDecalageControleBaseUtilisateurs)));
  uint32_t nombre = 0;
  AFormatter->ReadLongWord(nombre);
  if (nombre != TXi::NbArticles(FXi))
    throw EExceptionLectureStream(NouvelleErreur(LoadResString(rsDecalageNombreArticlesBaseUtilisateurs)));
}

Chaine TNetXiBaseUtilisateurs::NomClasseTableLue() const {
  return FXi != nullptr ? FXi->ClassName() : LoadResString(rsTableObsoleteSupprimee);
}

uint32_t TNetXiBaseUtilisateurs::NumeroDIdent(TXiClientServeur_* ATable, uint32_t AIdent, bool AZeroSansErreur,
                                              IPtr<IResultat>& AErreur) {
  if (AIdent == 0 && AZeroSansErreur) return 0;
  const uint32_t numero = AIdent != 0 && ATable != nullptr ? ATable->GetNumeroDIdent(AIdent) : 0;
  if (numero != 0) return numero;
  const Chaine article =
      Format(LoadResString(rsArticleInexistantBaseUtilisateurs), {ATable != nullptr ? ATable->ClassName() : Chaine()});
  AjouterErreur(NouvelleErreur(Format(LoadResString(rsIdentArticleInexistantBaseUtilisateurs), {article, AIdent})), AErreur,
                LoadResString(rsErreurConversionDeserialisationBaseUtilisateurs), {NomClasseTableLue()});
  return 0;
}

uint32_t TNetXiBaseUtilisateurs::IdentDeNumero(TXiClientServeur_* ATable, uint32_t ANumero, bool AZeroSansErreur,
                                               IPtr<IResultat>& AErreur) {
  if (ANumero == 0 && AZeroSansErreur) return 0;
  const uint32_t ident = ANumero != 0 && ATable != nullptr ? ATable->GetIdentDeNumero(ANumero) : 0;
  if (ident != 0) return ident;
  const Chaine article =
      Format(LoadResString(rsArticleInexistantBaseUtilisateurs), {ATable != nullptr ? ATable->ClassName() : Chaine()});
  AjouterErreur(NouvelleErreur(Format(LoadResString(rsNumeroArticleInexistantBaseUtilisateurs), {article, ANumero})),
                AErreur, LoadResString(rsErreurConversionSerialisationBaseUtilisateurs), {NomClasseTableLue()});
  return 0;
}

// ------------------------------------------------------------ LiveEdu accounts

MK_DEFINIR_CLASSE(TNetLiveEduUTI, TNetXiBaseUtilisateurs, nullptr)

void TNetLiveEduUTI::NetVersXi(const TypeNetLiveEdu& AStocke, TypeLiveEdu& AArticle, IPtr<IResultat>& AErreur,
                               uint8_t AGenre) {
  OrdinalVerifie(AStocke.Etat, ELE_DemandeSuppression, u"Etat");
  TGestionNetTableLiveEdu::DeserialiserArticle(AStocke, AArticle, AErreur, AGenre);
  AArticle.Synchronise = true;
}

void TNetLiveEduUTI::XiVersNet(const TypeLiveEdu& AArticle, TypeNetLiveEdu& AStocke, IPtr<IResultat>& AErreur,
                               uint32_t ANumero, uint8_t AGenre) {
  TGestionNetTableLiveEdu::SerialiserArticle(AArticle, AStocke, AErreur, ANumero, AGenre);
}

// ------------------------------------------------------------ profiles

MK_DEFINIR_CLASSE(TNetProfilServeur, TNetXiBaseUtilisateurs, nullptr)

void TNetProfilServeur::NetVersXi(const TypeNetProfilServeur& AStocke, TypeProfilServeur& AArticle,
                                  IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  AArticle.Ident = AStocke.Ident;
  AArticle.Nom = AStocke.Nom;
  AArticle.PortTcpEcoute = AStocke.PortTcpEcoute;
  AArticle.BaseAssociee = AStocke.BaseAssociee;
  AArticle.PosteHote = AStocke.PosteHote;
  AArticle.AdresseHote.sin_addr = static_cast<uint32_t>(AStocke.AdresseHote);
  AArticle.Iconifier = AStocke.Iconifier;
  AArticle.DemarrerEnService = AStocke.DemarrerEnService;
  AArticle.Synchronise = true;
}

void TNetProfilServeur::XiVersNet(const TypeProfilServeur& AArticle, TypeNetProfilServeur& AStocke,
                                  IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  AStocke.Ident = AArticle.Ident;
  AStocke.Nom = AArticle.Nom;
  AStocke.PortTcpEcoute = AArticle.PortTcpEcoute;
  AStocke.BaseAssociee = AArticle.BaseAssociee;
  AStocke.PosteHote = AArticle.PosteHote;
  AStocke.AdresseHote = static_cast<int32_t>(AArticle.AdresseHote.sin_addr);
  for (int32_t& reserve : AStocke.Reserve) reserve = 0;
  AStocke.Iconifier = AArticle.Iconifier;
  AStocke.DemarrerEnService = AArticle.DemarrerEnService;
}

void TNetProfilServeur::EcrireControle(IFormatter* AFormatter) {
  TNetXiBaseUtilisateurs::EcrireControle(AFormatter);
  auto* profils = dynamic_cast<TXiProfilServeur*>(FXi);
  if (profils == nullptr) return;
  TDynArray<uint32_t> numeros;
  profils->GetNumerosArticles(numeros);
  TypeProfilServeur profil{};
  for (int32_t i = 0; i < numeros.Length(); ++i) {
    profils->LireArticle(numeros[i], profil);
    AFormatter->WriteLongWord(profil.Ident);
    AFormatter->WriteBoolean(profil.Charge);
    AFormatter->WriteBoolean(profil.EnService);
    AFormatter->WriteDateTime(profil.HeureActivation);
  }
}

void TNetProfilServeur::LireControle(IFormatter* AFormatter) {
  TNetXiBaseUtilisateurs::LireControle(AFormatter);
  auto* profils = dynamic_cast<TXiProfilServeur*>(FXi);
  if (profils == nullptr) return;
  const uint32_t nombre = profils->NbArticles();
  TypeProfilServeur profil{};
  for (uint32_t i = 0; i < nombre; ++i) {
    uint32_t ident = 0;
    Boolean charge;
    Boolean enService;
    TDateTime heureActivation = 0;
    AFormatter->ReadLongWord(ident);
    AFormatter->ReadBoolean(charge);
    AFormatter->ReadBoolean(enService);
    AFormatter->ReadDateTime(heureActivation);
    const uint32_t numero = ident != 0 ? profils->GetNumeroDIdent(ident) : 0;
    if (numero == 0) continue;
    profils->LireArticle(numero, profil);
    profil.Charge = charge;
    profil.EnService = enService;
    profil.HeureActivation = heureActivation;
    profils->ModifierArticle(numero, profil);
  }
}

// ------------------------------------------------------------ users

MK_DEFINIR_CLASSE(TNetUtilisateurAvant_3_0_1, TNetXiBaseUtilisateurs, nullptr)
MK_DEFINIR_CLASSE(TNetUtilisateur, TNetXiBaseUtilisateurs, nullptr)

namespace {

// The fields the two stored forms of a user share.
template <class TStocke>
void UtilisateurDepuisStocke(const TStocke& AStocke, TypeUtilisateur& AArticle) {
  AArticle.Ident = AStocke.Ident;
  AArticle.GenreUtilisateur =
      static_cast<TypeGenreUtilisateur>(OrdinalVerifie(AStocke.GenreUtilisateur, GU_Standard, u"GenreUtilisateur"));
  AArticle.NomUtilisateur = AStocke.NomUtilisateur;
  DepuisHexaVerifie(AArticle.LoginUtilisateur, AStocke.LoginUtilisateurHexa);
  DepuisHexaVerifie(AArticle.MotDePasse, AStocke.MotDePasseHexa);
  AArticle.MDPModifiable = AStocke.MDPModifiable;
  AArticle.AdminPotentiel = AStocke.AdminPotentiel;
  AArticle.Email = AStocke.Email;
  AArticle.IdentifiantLDAP = AStocke.IdentifiantLDAP;
  AArticle.Synchronise = true;
}

template <class TStocke>
void UtilisateurVersStocke(const TypeUtilisateur& AArticle, TStocke& AStocke) {
  AStocke.Ident = AArticle.Ident;
  AStocke.GenreUtilisateur = AArticle.GenreUtilisateur;
  AStocke.NomUtilisateur = AArticle.NomUtilisateur;
  AStocke.LoginUtilisateurHexa = AArticle.LoginUtilisateur.EnHexa();
  AStocke.MotDePasseHexa = AArticle.MotDePasse.EnHexa();
  AStocke.MDPModifiable = AArticle.MDPModifiable;
  AStocke.AdminPotentiel = AArticle.AdminPotentiel;
  AStocke.Email = AArticle.Email;
  AStocke.IdentifiantLDAP = AArticle.IdentifiantLDAP;
}

template <class TStocke>
void GroupeDepuisStocke(const TStocke& AStocke, TypeGroupeUtilisateurs& AArticle) {
  AArticle.Ident = AStocke.Ident;
  AArticle.Nom = AStocke.Nom;
  AArticle.Autorisations =
      static_cast<TypeGenreAutorisation>(OrdinalVerifie(AStocke.Autorisations, GA_Consult, u"Autorisations"));
  AArticle.Droits = AStocke.Droits;
  AArticle.DeconnexionAuto = AStocke.DeconnexionAuto;
  AArticle.DelaiDeconnexion = AStocke.DelaiDeconnexion;
  AArticle.Synchronise = true;
}

template <class TStocke>
void GroupeVersStocke(const TypeGroupeUtilisateurs& AArticle, TStocke& AStocke) {
  AStocke.Ident = AArticle.Ident;
  AStocke.Nom = AArticle.Nom;
  AStocke.Autorisations = AArticle.Autorisations;
  AStocke.Droits = AArticle.Droits;
  AStocke.DeconnexionAuto = AArticle.DeconnexionAuto;
  AStocke.DelaiDeconnexion = AArticle.DelaiDeconnexion;
}

}  // namespace

void TNetUtilisateurAvant_3_0_1::NetVersXi(const TypeNetUtilisateurAvant_3_0_1& AStocke, TypeUtilisateur& AArticle,
                                           IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  UtilisateurDepuisStocke(AStocke, AArticle);
  AArticle.NumeroLiveEdu = 0;
}

void TNetUtilisateurAvant_3_0_1::XiVersNet(const TypeUtilisateur& AArticle, TypeNetUtilisateurAvant_3_0_1& AStocke,
                                           IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  UtilisateurVersStocke(AArticle, AStocke);
}

void TNetUtilisateur::NetVersXi(const TypeNetUtilisateur& AStocke, TypeUtilisateur& AArticle, IPtr<IResultat>& AErreur,
                                uint8_t) {
  AErreur.reset();
  UtilisateurDepuisStocke(AStocke, AArticle);
  auto* utilisateurs = dynamic_cast<TXiUtilisateur*>(FXi);
  AArticle.NumeroLiveEdu =
      NumeroDIdent(utilisateurs != nullptr ? utilisateurs->FLiveEdu : nullptr, AStocke.IdentLiveEdu, true, AErreur);
}

void TNetUtilisateur::XiVersNet(const TypeUtilisateur& AArticle, TypeNetUtilisateur& AStocke, IPtr<IResultat>& AErreur,
                                uint32_t, uint8_t) {
  AErreur.reset();
  UtilisateurVersStocke(AArticle, AStocke);
  auto* utilisateurs = dynamic_cast<TXiUtilisateur*>(FXi);
  AStocke.IdentLiveEdu =
      IdentDeNumero(utilisateurs != nullptr ? utilisateurs->FLiveEdu : nullptr, AArticle.NumeroLiveEdu, true, AErreur);
}

// ------------------------------------------------------------ groups

MK_DEFINIR_CLASSE(TNetGroupeUtilisateursAvant_3_0_1, TNetXiBaseUtilisateurs, nullptr)
MK_DEFINIR_CLASSE(TNetGroupeUtilisateurs, TNetXiBaseUtilisateurs, nullptr)

void TNetGroupeUtilisateursAvant_3_0_1::NetVersXi(const TypeNetGroupeUtilisateursAvant_3_0_1& AStocke,
                                                  TypeGroupeUtilisateurs& AArticle, IPtr<IResultat>& AErreur,
                                                  uint8_t) {
  AErreur.reset();
  GroupeDepuisStocke(AStocke, AArticle);
  AArticle.NumeroLiveEdu = 0;
}

void TNetGroupeUtilisateursAvant_3_0_1::XiVersNet(const TypeGroupeUtilisateurs& AArticle,
                                                  TypeNetGroupeUtilisateursAvant_3_0_1& AStocke,
                                                  IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  GroupeVersStocke(AArticle, AStocke);
}

void TNetGroupeUtilisateurs::NetVersXi(const TypeNetGroupeUtilisateurs& AStocke, TypeGroupeUtilisateurs& AArticle,
                                       IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  GroupeDepuisStocke(AStocke, AArticle);
  auto* groupes = dynamic_cast<TXiGroupeUtilisateurs*>(FXi);
  AArticle.NumeroLiveEdu =
      NumeroDIdent(groupes != nullptr ? groupes->FLiveEdu : nullptr, AStocke.IdentLiveEdu, true, AErreur);
}

void TNetGroupeUtilisateurs::XiVersNet(const TypeGroupeUtilisateurs& AArticle, TypeNetGroupeUtilisateurs& AStocke,
                                       IPtr<IResultat>& AErreur, uint32_t, uint8_t) {
  AErreur.reset();
  GroupeVersStocke(AArticle, AStocke);
  auto* groupes = dynamic_cast<TXiGroupeUtilisateurs*>(FXi);
  AStocke.IdentLiveEdu =
      IdentDeNumero(groupes != nullptr ? groupes->FLiveEdu : nullptr, AArticle.NumeroLiveEdu, true, AErreur);
}

// ------------------------------------------------------------ assignments

MK_DEFINIR_CLASSE(TNetAffectationUtilisateur, TNetXiBaseUtilisateurs, nullptr)

void TNetAffectationUtilisateur::NetVersXi(const TypeNetAffectationUtilisateur& AStocke,
                                           TypeAffectationUtilisateur& AArticle, IPtr<IResultat>& AErreur, uint8_t) {
  AErreur.reset();
  auto* affectations = dynamic_cast<TXiAffectationUtilisateur*>(FXi);
  AArticle.Ident = AStocke.Ident;
  AArticle.NumeroProfilServeur = NumeroDIdent(affectations != nullptr ? affectations->FProfils : nullptr,
                                              AStocke.IdentProfilServeur, false, AErreur);
  AArticle.NumeroUtilisateur = NumeroDIdent(affectations != nullptr ? affectations->FUtilisateurs : nullptr,
                                            AStocke.IdentUtilisateur, false, AErreur);
  AArticle.NumeroGroupeUtilisateurs = NumeroDIdent(affectations != nullptr ? affectations->FGroupes : nullptr,
                                                   AStocke.IdentGroupeUtilisateurs, false, AErreur);
  AArticle.Synchronise = true;
}

void TNetAffectationUtilisateur::XiVersNet(const TypeAffectationUtilisateur& AArticle,
                                           TypeNetAffectationUtilisateur& AStocke, IPtr<IResultat>& AErreur, uint32_t,
                                           uint8_t) {
  AErreur.reset();
  auto* affectations = dynamic_cast<TXiAffectationUtilisateur*>(FXi);
  AStocke.Ident = AArticle.Ident;
  AStocke.IdentProfilServeur = IdentDeNumero(affectations != nullptr ? affectations->FProfils : nullptr,
                                             AArticle.NumeroProfilServeur, false, AErreur);
  AStocke.IdentUtilisateur = IdentDeNumero(affectations != nullptr ? affectations->FUtilisateurs : nullptr,
                                           AArticle.NumeroUtilisateur, false, AErreur);
  AStocke.IdentGroupeUtilisateurs = IdentDeNumero(affectations != nullptr ? affectations->FGroupes : nullptr,
                                                  AArticle.NumeroGroupeUtilisateurs, false, AErreur);
}

// ------------------------------------------------------------ instanciators

TNetXi* TInstanciateurLiveEdu::Instancier(TNetBaseMonoFichier* ABase) {
  return ABase->RecenserNetXi(ClasseNetXi<TNetLiveEduUTI>(), TXiLiveEdu::StaticClass(), TOpenArray<uint8_t>(),
                              u"LiveEdu");
}

TNetXi* TInstanciateurProfilServeur::Instancier(TNetBaseMonoFichier* ABase) {
  return ABase->RecenserNetXi(ClasseNetXi<TNetProfilServeur>(), TXiProfilServeur::StaticClass(),
                              TOpenArray<uint8_t>(), u"ProfilServeur");
}

TNetXi* TInstanciateurUtilisateur::Instancier(TNetBaseMonoFichier* ABase) {
  const TNetXiClass classe = VersionInferieure(ABase->GetVersionDonnees(), Version_3_0_1())
                                 ? ClasseNetXi<TNetUtilisateurAvant_3_0_1>()
                                 : ClasseNetXi<TNetUtilisateur>();
  return ABase->RecenserNetXi(classe, TXiUtilisateur::StaticClass(), TOpenArray<uint8_t>(), u"Utilisateur");
}

TNetXi* TInstanciateurGroupeUtilisateurs::Instancier(TNetBaseMonoFichier* ABase) {
  const TNetXiClass classe = VersionInferieure(ABase->GetVersionDonnees(), Version_3_0_1())
                                 ? ClasseNetXi<TNetGroupeUtilisateursAvant_3_0_1>()
                                 : ClasseNetXi<TNetGroupeUtilisateurs>();
  return ABase->RecenserNetXi(classe, TXiGroupeUtilisateurs::StaticClass(), TOpenArray<uint8_t>(),
                              u"GroupeUtilisateurs");
}

TNetXi* TInstanciateurAffectationUtilisateur::Instancier(TNetBaseMonoFichier* ABase) {
  return ABase->RecenserNetXi(ClasseNetXi<TNetAffectationUtilisateur>(), TXiAffectationUtilisateur::StaticClass(),
                              TOpenArray<uint8_t>(), u"AffectationUtilisateur");
}
