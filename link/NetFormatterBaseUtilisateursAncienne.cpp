#include "link/NetFormatterBaseUtilisateursAncienne.h"

#include <array>
#include <cstring>
#include <vector>

#include "datacore/NetBase.h"
#include "datacore/NetFichier.h"
#include "datacore/NetXi.h"
#include "foundation/ChaineCourte.h"
#include "foundation/Erreur.h"
#include "foundation/ExceptionNet.h"
#include "link/RessourcesUtilisateurs.h"
#include "platform/Flux.h"
#include "platform/Format.h"
#include "tables/users/BaseXiUtilisateurs.h"
#include "tables/users/NetFormatterBaseUtilisateurs.h"
#include "tables/users/TableUTI_AffectationUtilisateur.h"
#include "tables/users/TableUTI_GroupeUtilisateurs.h"
#include "tables/users/TableUTI_ProfilServeur.h"
#include "tables/users/TableUTI_Utilisateur.h"

MK_DEFINIR_CLASSE(TNetFormatterBaseUtilisateursAncienne, TNetFormatter, nullptr)
MK_DEFINIR_CLASSE(TListeNetFormatterClassBaseUtilisateursClient, TListeNetFormatterClass, nullptr)

namespace {

using namespace Type_ProduitMorvaneKelsa;

constexpr uint32_t cMarqueurProfils = 555;
constexpr uint32_t cMarqueurUtilisateurs = 666;
constexpr uint32_t cMarqueurAffectations = 555;
const char16_t* const cNomsTables[] = {u"ProfilServeur", u"Utilisateur", u"GroupeUtilisateurs",
                                       u"AffectationUtilisateur"};

uint32_t Cardinal(const uint8_t* AOctets) {
  return static_cast<uint32_t>(AOctets[0]) | static_cast<uint32_t>(AOctets[1]) << 8 |
         static_cast<uint32_t>(AOctets[2]) << 16 | static_cast<uint32_t>(AOctets[3]) << 24;
}

[[noreturn]] void Refuser(const Chaine& AMessage) { throw EExceptionLectureStream(NouvelleErreur(AMessage)); }

// A short string of capacity N (one length byte, code page 1252); empty when
// it is not a valid one.
Chaine ChaineAnsi(const uint8_t* AOctets, int32_t N, bool& AValide) {
  AValide = AOctets[0] <= N;
  if (!AValide) return Chaine();
  try {
    return ChaineCourte::ChaineCourteAnsiEnChaine(AOctets, N);
  } catch (...) {
    AValide = false;
    return Chaine();
  }
}

// The longer kind (a 16-bit length, then N UTF-16 characters).
Chaine ChaineLongue(const uint8_t* AOctets, int32_t N, bool& AValide) {
  try {
    AValide = true;
    return ChaineCourte::ChaineCourteEnChaine(AOctets, N);
  } catch (...) {
    AValide = false;
    return Chaine();
  }
}

TypeGenreUtilisateur GenreDeLogin(const Chaine& ALogin) {
  if (ALogin == u"SPR") return GU_SuperUtilisateur;
  if (ALogin == u"INV") return GU_Invite;
  if (ALogin == u"ENT") return GU_ENT;
  if (ALogin == u"SSO") return GU_SSO;
  return GU_Standard;
}

int32_t TailleProfil(uint32_t AVersion) {
  switch (AVersion) {
    case 1: return 372;
    case 2: return 420;
    case 3: return 448;
    case 4: return 456;
    case 5: return 808;
    default: return 0;
  }
}

int32_t TailleUtilisateur(uint32_t AVersion) {
  switch (AVersion) {
    case 1: return 80;
    case 2:
    case 7: return 112;
    case 9: return 91;
    case 10: return 168;
    default: return 0;
  }
}

int32_t TailleGroupe(uint32_t AVersion) {
  if (AVersion >= 1 && AVersion <= 6) return 72;
  switch (AVersion) {
    case 7: return 76;
    case 8:
    case 9: return 75;
    case 10: return 108;
    default: return 0;
  }
}

}  // namespace

TNetFormatterBaseUtilisateursAncienne::TNetFormatterBaseUtilisateursAncienne(INetFichierBase* ANetFichier)
    : TNetFormatter(ANetFichier, GetEncodageFichier()) {}

TNetFormatterBaseUtilisateursAncienne::TNetFormatterBaseUtilisateursAncienne(IFormatter* AFormatter)
    : TNetFormatter(AFormatter) {}

bool TNetFormatterBaseUtilisateursAncienne::Accepte(uint16_t AMotEntete, const Chaine&, IFormatter*) {
  return AMotEntete != TNetFormatterBaseUtilisateurs::cSignature;
}

TypeProduitMorvaneKelsa TNetFormatterBaseUtilisateursAncienne::GetProduit() { return PMK_BASEUTILISATEUR; }

int32_t TNetFormatterBaseUtilisateursAncienne::LireVersion(TypeVersion& AVersion, TypeProduitMorvaneKelsa& AProduit) {
  AVersion = CreerVersion({1, 0, 0, 0});
  AProduit = PMK_BASEUTILISATEUR;
  return 1;
}

TNetBase* TNetFormatterBaseUtilisateursAncienne::NetBase() const {
  const IPtr<INetFichier> fichier = Supports<INetFichier>(NetFichier());
  return fichier ? fichier->GetNetBase() : nullptr;
}

void TNetFormatterBaseUtilisateursAncienne::LireEntete(IPtr<IResultat>& AErreur) {
  AErreur.reset();
  FSections = 0;
  TNetBase* base = NetBase();
  if (base != nullptr && base->EstOperationEnCours(onb_LectureFluxAgglomere))
    base->SetVersionDonnees(CreerVersion({1, 0, 0, 0}), true);
}

bool TNetFormatterBaseUtilisateursAncienne::EstDonneeSuivante() { return FSections < 4; }

void TNetFormatterBaseUtilisateursAncienne::LireNetDonnee(TObject*& ANetDonnee, IPtr<IResultat>& AErreur) {
  ANetDonnee = nullptr;
  AErreur.reset();
  TNetBase* netBase = NetBase();
  auto* base = netBase != nullptr ? dynamic_cast<TBaseXiUtilisateurs*>(netBase->GetBaseXi()) : nullptr;
  if (base == nullptr) Refuser(LoadResString(rsUtiLectureUtilisateurs));
  ANetDonnee = netBase->GetNetXiParNom(cNomsTables[FSections]);
  LireSection(base, FSections);
  ++FSections;
}

void TNetFormatterBaseUtilisateursAncienne::LireSections(TBaseXiUtilisateurs* ABase) {
  for (FSections = 0; FSections < 4; ++FSections) LireSection(ABase, FSections);
}

void TNetFormatterBaseUtilisateursAncienne::LireCommande(TObject*& ACommande, IPtr<IResultat>& AErreur) {
  ACommande = nullptr;
  AErreur.reset();
}

void TNetFormatterBaseUtilisateursAncienne::EcrireEntete(IPtr<IResultat>&) {
  throw EExceptionEcritureFichier(NouvelleErreur(ClassName()));
}

void TNetFormatterBaseUtilisateursAncienne::EcrireNetDonnee(TObject*, IPtr<IResultat>&) {
  throw EExceptionEcritureFichier(NouvelleErreur(ClassName()));
}

void TNetFormatterBaseUtilisateursAncienne::EcrireCommande(TObject*, IPtr<IResultat>&) {
  throw EExceptionEcritureFichier(NouvelleErreur(ClassName()));
}

void TNetFormatterBaseUtilisateursAncienne::LireSection(TBaseXiUtilisateurs* ABase, int32_t ASection) {
  TStream* flux = GetStream();
  const auto lire = [&](void* AOctets, int32_t ATaille, const Chaine& AMessage) {
    if (ATaille > 0 && flux->Read(AOctets, ATaille) != ATaille) Refuser(AMessage);
  };
  const TResourceString* messageMarqueur[] = {&rsUtiLectureProfilsServeur, &rsUtiLectureUtilisateurs,
                                              &rsUtiLectureGroupes, &rsUtiLectureAffectation};
  const Chaine messageLecture = LoadResString(*messageMarqueur[ASection]);
  uint8_t entete[12];
  lire(entete, 12, messageLecture);
  uint32_t version = Cardinal(entete);
  const auto nombre = static_cast<int32_t>(Cardinal(entete + 4));
  const uint32_t prochainIdent = Cardinal(entete + 8);
  if (ASection == 0) FVersionProfils = version;
  if ((ASection == 1 || ASection == 2) && FVersionProfils == 5 && version == 9) version = 10;

  int32_t taille = 0;
  switch (ASection) {
    case 0:
      taille = TailleProfil(version);
      if (taille == 0) Refuser(LoadResString(rsUtiVersionProfilServeurInconnue));
      break;
    case 1:
      taille = TailleUtilisateur(version);
      if (taille == 0) Refuser(LoadResString(rsUtiVersionUtilisateursInconnue));
      break;
    case 2:
      taille = TailleGroupe(version);
      if (taille == 0) Refuser(LoadResString(rsUtiVersionGroupeInconnue));
      break;
    default:
      taille = 16;
      break;
  }
  const int64_t restants = flux->GetSize() - flux->GetPosition();
  if (nombre < 0 || static_cast<int64_t>(nombre) * taille + 4 > restants)
    Refuser(Format(LoadResString(rsUtiNombreEnregistrementsInvalide), {nombre}));
  // Layouts the format does not fix: refused rather than guessed.
  if ((ASection == 0 && nombre > 0) || (ASection == 1 && (version == 1 || version == 2 || version == 7)))
    Refuser(Format(u"%s (version %d)", {messageLecture, static_cast<int32_t>(version)}));

  std::vector<uint8_t> enregistrement(static_cast<size_t>(taille));
  const uint8_t* r = enregistrement.data();
  for (int32_t i = 0; i < nombre; ++i) {
    lire(enregistrement.data(), taille, messageLecture);
    bool valide = true;
    switch (ASection) {
      case 1: {
        TXiUtilisateur* table = ABase->Utilisateurs();
        TypeUtilisateur u{};
        table->InitialiserArticle(u);
        u.Ident = Cardinal(r);
        Chaine login;
        if (version == 10) {
          std::memcpy(&u.LoginUtilisateur, r + 4, 68);
          u.NomUtilisateur = ChaineLongue(r + 72, 32, valide);
          std::memcpy(&u.MotDePasse, r + 138, 28);
          u.MDPModifiable = r[166] != 0;
          u.AdminPotentiel = r[167] != 0;
          login = u.LoginUtilisateur.GetLogin();
        } else {
          // Version 9: login ShortString[35], name ShortString[32], the old
          // password of 16 bytes, the two flags.
          login = ChaineAnsi(r + 4, 35, valide);
          u.LoginUtilisateur.SetLogin(login);
          u.NomUtilisateur = ChaineAnsi(r + 40, 32, valide);
          u.MotDePasse.DepuisAncienFormat(TOpenArray<uint8_t>(r + 73, 16), false);
          u.MDPModifiable = r[89] != 0;
          u.AdminPotentiel = r[90] != 0;
        }
        if (!valide) u.NomUtilisateur = login;
        u.GenreUtilisateur = GenreDeLogin(login);
        u.Synchronise = true;
        table->CreerArticle(u);
        break;
      }
      case 2: {
        TXiGroupeUtilisateurs* table = ABase->GroupesUtilisateurs();
        TypeGroupeUtilisateurs g{};
        table->InitialiserArticle(g);
        g.Ident = Cardinal(r);
        int32_t autorisation = 0;
        if (version == 10) {
          g.Nom = ChaineLongue(r + 4, 32, valide);
          autorisation = r[70];
          g.Droits.assign(r + 71, r + 103);
          g.DeconnexionAuto = r[103] != 0;
          g.DelaiDeconnexion = Cardinal(r + 104);
        } else {
          g.Nom = ChaineAnsi(r + 4, 32, valide);
          autorisation = r[37];
          g.Droits.assign(r + 38, r + 70);
          if (version >= 7) {
            g.DeconnexionAuto = r[70] != 0;
            g.DelaiDeconnexion = Cardinal(r + (version == 7 ? 72 : 71));
          } else {
            g.DeconnexionAuto = false;
            g.DelaiDeconnexion = 900;
          }
        }
        if (version <= 2) autorisation = autorisation < 2 ? GA_Admin : autorisation == 2 ? GA_Modif : GA_Consult;
        if (version <= 8 && autorisation > GA_Modif && autorisation != GA_Consult) autorisation = GA_Modif;
        if (autorisation > GA_Consult) autorisation = GA_Modif;
        g.Autorisations = static_cast<TypeGenreAutorisation>(autorisation);
        g.Synchronise = true;
        if (g.Ident != 0 && valide && !g.Nom.empty()) table->CreerArticle(g);
        break;
      }
      case 3: {
        TypeAffectationUtilisateur a{};
        ABase->AffectationsUtilisateurs()->InitialiserArticle(a);
        a.Ident = Cardinal(r);
        a.NumeroProfilServeur = Cardinal(r + 4) != 0 ? ABase->ProfilsServeur()->GetNumeroDIdent(Cardinal(r + 4)) : 0;
        a.NumeroGroupeUtilisateurs =
            Cardinal(r + 8) != 0 ? ABase->GroupesUtilisateurs()->GetNumeroDIdent(Cardinal(r + 8)) : 0;
        a.NumeroUtilisateur = Cardinal(r + 12) != 0 ? ABase->Utilisateurs()->GetNumeroDIdent(Cardinal(r + 12)) : 0;
        a.Synchronise = true;
        if (a.NumeroProfilServeur != 0 && a.NumeroGroupeUtilisateurs != 0 && a.NumeroUtilisateur != 0)
          ABase->AffectationsUtilisateurs()->CreerArticle(a);
        break;
      }
      default:
        break;
    }
  }
  uint8_t marqueur[4];
  lire(marqueur, 4, messageLecture);
  const uint32_t attendu =
      ASection == 0 ? cMarqueurProfils : ASection == 3 ? cMarqueurAffectations : cMarqueurUtilisateurs;
  if (Cardinal(marqueur) != attendu) Refuser(messageLecture);
  TXiClientServeur_* tables[] = {ABase->ProfilsServeur(), ABase->Utilisateurs(), ABase->GroupesUtilisateurs(),
                                 ABase->AffectationsUtilisateurs()};
  if (prochainIdent > 0) tables[ASection]->SetDernierIdent(prochainIdent - 1);
}

void TListeNetFormatterClassBaseUtilisateursClient::Declarer() {
  FClasseCourante = ClasseNetFormatter<TNetFormatterBaseUtilisateurs>();
  FClasses = {FClasseCourante, ClasseNetFormatter<TNetFormatterBaseUtilisateursAncienne>()};
}
