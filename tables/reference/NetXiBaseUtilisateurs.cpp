#include "tables/reference/NetXiBaseUtilisateurs.h"

#include <cstddef>
#include <vector>

#include "datacore/ExceptionsXi.h"
#include "datacore/RessourcesDatacore.h"
#include "datacore/ResultatsBase.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "foundation/RessourcesFondation.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "tables/reference/BaseXiUtilisateurs.h"
#include "tables/reference/RessourcesTablesReference.h"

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

// ------------------------------------------------------------ field descriptions

namespace {

using G = TypeGenreChampStockeUTI;

#define MK_CHAMP_UTI(T, Champ, Genre, Taille) TChampStockeUTI{Genre, static_cast<uint16_t>(offsetof(T, Champ)), Taille}

const TChampStockeUTI kChampsLiveEdu[] = {
    MK_CHAMP_UTI(TypeNetLiveEdu, Ident, G::Cardinal, 4),   MK_CHAMP_UTI(TypeNetLiveEdu, Email, G::Chaine, 0),
    MK_CHAMP_UTI(TypeNetLiveEdu, MotDePasse, G::Octets, 28), MK_CHAMP_UTI(TypeNetLiveEdu, Guid, G::Chaine, 0),
    MK_CHAMP_UTI(TypeNetLiveEdu, Etat, G::Octet, 4),       MK_CHAMP_UTI(TypeNetLiveEdu, Details, G::Chaine, 0)};

#define MK_CHAMPS_GROUPE(T)                                                                          \
  MK_CHAMP_UTI(T, Ident, G::Cardinal, 4), MK_CHAMP_UTI(T, Nom, G::Chaine, 0),                         \
      MK_CHAMP_UTI(T, Autorisations, G::Cardinal, 4), MK_CHAMP_UTI(T, Droits, G::TableauOctets, 0), \
      MK_CHAMP_UTI(T, DeconnexionAuto, G::Octet, 4), MK_CHAMP_UTI(T, DelaiDeconnexion, G::Cardinal, 4)

const TChampStockeUTI kChampsGroupeAvant_3_0_1[] = {MK_CHAMPS_GROUPE(TypeNetGroupeUtilisateursAvant_3_0_1)};
const TChampStockeUTI kChampsGroupe[] = {MK_CHAMPS_GROUPE(TypeNetGroupeUtilisateurs),
                                         MK_CHAMP_UTI(TypeNetGroupeUtilisateurs, IdentLiveEdu, G::Cardinal, 4)};

const TChampStockeUTI kChampsProfil[] = {
    MK_CHAMP_UTI(TypeNetProfilServeur, Ident, G::Cardinal, 4),
    MK_CHAMP_UTI(TypeNetProfilServeur, Nom, G::Chaine, 0),
    MK_CHAMP_UTI(TypeNetProfilServeur, PortTcpEcoute, G::Chaine, 0),
    MK_CHAMP_UTI(TypeNetProfilServeur, BaseAssociee, G::Chaine, 0),
    MK_CHAMP_UTI(TypeNetProfilServeur, PosteHote, G::Chaine, 0),
    MK_CHAMP_UTI(TypeNetProfilServeur, AdresseHote, G::Cardinal, 4),
    MK_CHAMP_UTI(TypeNetProfilServeur, Reserve, G::Octets, 80),
    MK_CHAMP_UTI(TypeNetProfilServeur, Iconifier, G::Octet, 1),
    // The last byte of the record, then the record's own gap up to 4.
    MK_CHAMP_UTI(TypeNetProfilServeur, DemarrerEnService, G::Octet, 3)};

#define MK_CHAMPS_UTILISATEUR(T)                                                                              \
  MK_CHAMP_UTI(T, Ident, G::Cardinal, 4), MK_CHAMP_UTI(T, GenreUtilisateur, G::Cardinal, 4),                   \
      MK_CHAMP_UTI(T, NomUtilisateur, G::Chaine, 0), MK_CHAMP_UTI(T, LoginUtilisateurHexa, G::Chaine, 0),     \
      MK_CHAMP_UTI(T, MotDePasseHexa, G::Chaine, 0), MK_CHAMP_UTI(T, MDPModifiable, G::Octet, 1),             \
      MK_CHAMP_UTI(T, AdminPotentiel, G::Octet, 3), MK_CHAMP_UTI(T, Email, G::Chaine, 0),                     \
      MK_CHAMP_UTI(T, IdentifiantLDAP, G::Chaine, 0)

const TChampStockeUTI kChampsUtilisateurAvant_3_0_1[] = {MK_CHAMPS_UTILISATEUR(TypeNetUtilisateurAvant_3_0_1)};
const TChampStockeUTI kChampsUtilisateur[] = {MK_CHAMPS_UTILISATEUR(TypeNetUtilisateur),
                                              MK_CHAMP_UTI(TypeNetUtilisateur, IdentLiveEdu, G::Cardinal, 4)};

const TChampStockeUTI kChampsAffectation[] = {
    MK_CHAMP_UTI(TypeNetAffectationUtilisateur, Ident, G::Cardinal, 4),
    MK_CHAMP_UTI(TypeNetAffectationUtilisateur, IdentProfilServeur, G::Cardinal, 4),
    MK_CHAMP_UTI(TypeNetAffectationUtilisateur, IdentUtilisateur, G::Cardinal, 4),
    MK_CHAMP_UTI(TypeNetAffectationUtilisateur, IdentGroupeUtilisateurs, G::Cardinal, 4)};

#undef MK_CHAMPS_UTILISATEUR
#undef MK_CHAMPS_GROUPE
#undef MK_CHAMP_UTI

template <size_t N>
TOpenArray<TChampStockeUTI> Ouvert(const TChampStockeUTI (&AChamps)[N]) {
  return TOpenArray<TChampStockeUTI>(AChamps, static_cast<int32_t>(N));
}

}  // namespace

TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetLiveEdu*) { return Ouvert(kChampsLiveEdu); }
TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetGroupeUtilisateursAvant_3_0_1*) {
  return Ouvert(kChampsGroupeAvant_3_0_1);
}
TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetGroupeUtilisateurs*) { return Ouvert(kChampsGroupe); }
TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetProfilServeur*) { return Ouvert(kChampsProfil); }
TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetUtilisateurAvant_3_0_1*) {
  return Ouvert(kChampsUtilisateurAvant_3_0_1);
}
TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetUtilisateur*) { return Ouvert(kChampsUtilisateur); }
TOpenArray<TChampStockeUTI> ChampsStockesUTI(const TypeNetAffectationUtilisateur*) { return Ouvert(kChampsAffectation); }

// ------------------------------------------------------------ TNetXiBaseUtilisateurs

MK_DEFINIR_CLASSE(TNetXiBaseUtilisateurs, TNetXiMonoFichier, nullptr)

TNetXiBaseUtilisateurs::TNetXiBaseUtilisateurs(TNetBase* ANetBase, TOpenArray<uint8_t> ANumerosVersion,
                                               const Chaine& ANom, TXiClientServeur_* ATable, TBaseXi* ABaseXi)
    : TNetXiMonoFichier(ANetBase, ANumerosVersion, ANom, ATable, ABaseXi),
      FBaseUtilisateurs(dynamic_cast<TBaseXiUtilisateurs*>(ABaseXi)) {}

void TNetXiBaseUtilisateurs::GetOptionsStockage(TypeOptionsStockage& AOptions) {
  AOptions = OptionsStockageParDefaut;
  AOptions.ParElement = true;
}

void TNetXiBaseUtilisateurs::EcrireChampsStockes(IFormatter* AFormatter, const void* AAdresseStocke,
                                                 TOpenArray<TChampStockeUTI> AChamps) {
  const auto* base = static_cast<const uint8_t*>(AAdresseStocke);
  for (const TChampStockeUTI& champ : AChamps) {
    const void* valeur = base + champ.Offset;
    switch (champ.Genre) {
      case G::Cardinal:
        AFormatter->WriteLongWord(*static_cast<const uint32_t*>(valeur));
        break;
      case G::Chaine:
        AFormatter->WriteString(*static_cast<const Chaine*>(valeur));
        break;
      case G::Octet: {
        uint8_t octets[4] = {*static_cast<const uint8_t*>(valeur), 0, 0, 0};
        AFormatter->WriteBuffer(octets, champ.Taille);
        break;
      }
      case G::Octets:
        AFormatter->WriteBuffer(valeur, champ.Taille);
        break;
      case G::TableauOctets: {
        const auto& tableau = *static_cast<const std::vector<uint8_t>*>(valeur);
        AFormatter->WriteLongInt(static_cast<int32_t>(tableau.size()));
        if (!tableau.empty()) AFormatter->WriteBuffer(tableau.data(), static_cast<int32_t>(tableau.size()));
        break;
      }
    }
  }
}

void TNetXiBaseUtilisateurs::LireChampsStockes(IFormatter* AFormatter, void* AAdresseStocke,
                                               TOpenArray<TChampStockeUTI> AChamps) {
  auto* base = static_cast<uint8_t*>(AAdresseStocke);
  auto exiger = [](bool ALu) {
    if (!ALu) throw EReadError(LoadResString(rsLectureHorsFlux));
  };
  for (const TChampStockeUTI& champ : AChamps) {
    void* valeur = base + champ.Offset;
    switch (champ.Genre) {
      case G::Cardinal:
        exiger(AFormatter->ReadLongWord(*static_cast<uint32_t*>(valeur)) > 0);
        break;
      case G::Chaine:
        // The file formatters raise on a string cut short.
        AFormatter->ReadString(*static_cast<Chaine*>(valeur));
        break;
      case G::Octet: {
        uint8_t octets[4] = {};
        exiger(AFormatter->ReadBuffer(octets, champ.Taille) == champ.Taille);
        *static_cast<uint8_t*>(valeur) = octets[0];
        break;
      }
      case G::Octets:
        exiger(AFormatter->ReadBuffer(valeur, champ.Taille) == champ.Taille);
        break;
      case G::TableauOctets: {
        int32_t nombre = 0;
        exiger(AFormatter->ReadLongInt(nombre) > 0 && nombre >= 0);
        // A count larger than what is left cannot be right: refused before
        // anything is allocated.
        TStream* flux = AFormatter->GetStream();
        exiger(flux == nullptr || nombre <= flux->GetSize() - flux->GetPosition());
        auto& tableau = *static_cast<std::vector<uint8_t>*>(valeur);
        tableau.assign(static_cast<size_t>(nombre), 0);
        if (nombre > 0) exiger(AFormatter->ReadBuffer(tableau.data(), nombre) == nombre);
        break;
      }
    }
  }
}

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
    AFormatter->ReadLongWord(ident);
    AFormatter->ReadBoolean(charge);
    AFormatter->ReadBoolean(enService);
    const uint32_t numero = ident != 0 ? profils->GetNumeroDIdent(ident) : 0;
    if (numero == 0) continue;
    profils->LireArticle(numero, profil);
    profil.Charge = charge;
    profil.EnService = enService;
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
