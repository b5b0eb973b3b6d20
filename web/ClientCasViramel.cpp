#include "web/ClientCasViramel.h"

#include <iterator>

#include "base/BaseXiTrv.h"
#include "foundation/LoginCrypte.h"
#include "platform/Conversions.h"
#include "platform/Exceptions.h"
#include "queries/Requetes_Authentifiant.h"
#include "queries/Requetes_EtablissementBase.h"
#include "shell/CustomJournal.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "web/IdentitesCASEnAttente.h"
#include "web/ReglagesCAS.h"
#include "web/VlmHttpEnt.h"

MK_DEFINIR_CLASSE(TClientCasViramel, TClientCas, nullptr)

namespace {

namespace RU = RechercheUtilisateurCAS;

// The six spaces, indexed from 1 (index 0: the path names no space).
struct TypeEspaceCas {
  const char16_t* Page;
  const char16_t* Nom;
  TypeGenreConnexion Connexion;
  TypeUtilisateurInternet Utilisateur;
  TypeProfilUtilisateurCas Profil;
};
constexpr TypeEspaceCas kEspacesCasViramel[] = {
    {u"professeur.html", u"professeur", GConnex_PersonnelProfs, UProfesseur, pucProfesseurs},
    {u"parent.html", u"parent", GConnex_Resp, UResponsable, pucParents},
    {u"eleve.html", u"eleve", GConnex_Eleves, UEleve, pucEleves},
    {u"entreprise.html", u"entreprise", GConnex_MaitresStages, UMaitreDeStage, pucMaitresDeStage},
    {u"academie.html", u"academie", GConnex_Academie, UInspecteur, pucInspecteurs},
    {u"viescolaire.html", u"viescolaire", GConnex_PersonnelProfs, UPersonnel, pucPersonnels},
};
constexpr int32_t kNombreEspacesCasViramel = static_cast<int32_t>(std::size(kEspacesCasViramel));

const TypeEspaceCas& EspaceCasViramel(int32_t AEspace) { return kEspacesCasViramel[AEspace - 1]; }

// The space of a kind of user: the row of the same index.
const TypeEspaceCas& EspaceCasDeType(TypeUtilisateurInternet AType) { return EspaceCasViramel(static_cast<int32_t>(AType)); }

TypeLoginCrypte LoginCasViramel(const Chaine& ALogin) {
  TypeLoginCrypte login{};
  login.SetLogin(ALogin);
  return login;
}

Chaine RemplacerDansMessageCas(const char16_t* AModele, const Chaine& AValeur) {
  Chaine texte = AModele;
  const size_t position = texte.find(u"%s");
  if (position != Chaine::npos) texte.replace(position, 2, AValeur);
  return texte;
}

}  // namespace

TClientCasViramel::TClientCasViramel(const TypeParamAuthCas& AParamAuthCas, TCustomJournal* AJournal,
                                     TBaseXiTrv* ABaseXi)
    : TClientCas(AParamAuthCas, AJournal), FBaseXi(ABaseXi) {}

void TClientCasViramel::EnregistrerFabrique() {
  TClientCas::DefinirFabrique([](const TypeParamAuthCas& AParametres, TCustomJournal* AJournal, TBaseXi* ABase) {
    return std::unique_ptr<TClientCas>(
        new TClientCasViramel(AParametres, AJournal, dynamic_cast<TBaseXiTrv*>(ABase)));
  });
}

void TClientCasViramel::SetBaseXi(TBaseXi* ABaseXi) { FBaseXi = dynamic_cast<TBaseXiTrv*>(ABaseXi); }

Chaine TClientCasViramel::NumeroEtablissement() {
  Chaine numero;
  if (FBaseXi != nullptr && FBaseXi->RequetesEtablissementBase() != nullptr)
    FBaseXi->RequetesEtablissementBase()->NumeroRNEPrincipal(numero);
  return numero;
}

int32_t TClientCasViramel::EspaceDeUrl(const Chaine& ACheminService) {
  for (int32_t i = 1; i <= kNombreEspacesCasViramel; ++i)
    if (ACheminService.find(EspaceCasViramel(i).Page) != Chaine::npos) return i;
  return 0;
}

std::vector<uint32_t> TClientCasViramel::AuthentifiantsDeLogin(const Chaine& ALogin, TypeGenreAuthentifiant AGenre,
                                                               int32_t AEspace) {
  std::vector<uint32_t> authentifiants;
  if (FBaseXi == nullptr || FBaseXi->XiAuthentifiant() == nullptr || ALogin.empty()) return authentifiants;
  const TypeLoginCrypte login = LoginCasViramel(ALogin);
  for (const TypeGenreConnexion connexion :
       {GConnex_PersonnelProfs, GConnex_Resp, GConnex_Eleves, GConnex_MaitresStages, GConnex_Academie}) {
    if (AEspace != 0 && connexion != EspaceCasViramel(AEspace).Connexion) continue;
    if (const uint32_t numero = FBaseXi->XiAuthentifiant()->ChercherAuthentifiant(login, AGenre, connexion))
      authentifiants.push_back(numero);
  }
  return authentifiants;
}

TypeCandidatCas TClientCasViramel::ChercherParLogin(const Chaine& ALogin, TypeGenreAuthentifiant AGenre,
                                                    int32_t AEspace, const char16_t* AMessageDoublon) {
  const std::vector<uint32_t> authentifiants = AuthentifiantsDeLogin(ALogin, AGenre, AEspace);
  if (authentifiants.size() >= 2) throw Exception(RemplacerDansMessageCas(AMessageDoublon, ALogin));
  TypeCandidatCas utilisateur;
  TypeAuthentifiant authentifiant;
  if (authentifiants.empty() || !FBaseXi->XiAuthentifiant()->TryLireArticle(authentifiants[0], authentifiant))
    return utilisateur;
  const auto individu = [&](TypeUtilisateurInternet AType) {
    return RU::RequetesAuthentifiant(*FBaseXi, AType)->IndividuDAuthentifiant(authentifiants[0], AGenre);
  };
  switch (authentifiant.GenreConnexion) {
    case GConnex_PersonnelProfs:
      // Teachers and staff share their credentials' genre: the space says
      // which; without one, the teacher when there is one.
      utilisateur.TypeUtilisateur =
          AEspace == 6 || (AEspace == 0 && individu(UProfesseur) == 0) ? UPersonnel : UProfesseur;
      break;
    case GConnex_Resp: utilisateur.TypeUtilisateur = UResponsable; break;
    case GConnex_Eleves: utilisateur.TypeUtilisateur = UEleve; break;
    case GConnex_MaitresStages: utilisateur.TypeUtilisateur = UMaitreDeStage; break;
    case GConnex_Academie: utilisateur.TypeUtilisateur = UInspecteur; break;
  }
  utilisateur.NumeroUtilisateur = individu(utilisateur.TypeUtilisateur);
  if (utilisateur.NumeroUtilisateur == 0) return TypeCandidatCas();
  utilisateur.NoAuthentifiant = AGenre == GAut_CAS ? authentifiants[0] : 0;
  return utilisateur;
}

TypeCandidatCas TClientCasViramel::ChercherParLoginCas(const Chaine& AIdentifiant, int32_t AEspace) {
  return ChercherParLogin(AIdentifiant, GAut_CAS, AEspace,
                          u"Plusieurs utilisateurs ont le même identifiant CAS \"%s\". L'URL devrait spécifier le "
                          u"type d'utilisateur.");
}

TypeCandidatCas TClientCasViramel::ChercherParIdProduit(const Chaine& AIdProduit, int32_t AEspace) {
  TypeCandidatCas utilisateur =
      ChercherParLogin(AIdProduit, GAut_ENT, AEspace,
                       u"Plusieurs utilisateurs ont le même identifiant VIRAMEL \"%s\". L'URL devrait spécifier le "
                       u"type d'utilisateur.");
  if (utilisateur.TypeUtilisateur == UAucun)
    throw Exception(RemplacerDansMessageCas(u"L'utilisateur d'identifiant VIRAMEL \"%s\" n'a pas été trouvé dans la base.",
                              AIdProduit));
  return utilisateur;
}

void TClientCasViramel::ErreurRecherche(const Chaine& AMessage, const TypeProfilsUtilisateurCas& AProfils) {
  throw Exception(AMessage + u"\r\n" +
                  RemplacerDansMessageCas(u"La recherche s'est limitée aux espaces : %s.",
                            Type_ParamAuthCas::LibellesProfils(AProfils, u", ")));
}

TypeCandidatCas TClientCasViramel::ChercherParIdentite(const TypeIdentiteCas& AIdentite,
                                                       const TypeProfilsUtilisateurCas& AProfils) {
  TListeCandidatsCas candidats;
  for (const TypeUtilisateurInternet type : RU::cOrdreRecherche)
    if (AProfils.Contient(EspaceCasDeType(type).Profil))
      RU::Candidats(*FBaseXi, type, AIdentite.Nom, AIdentite.Prenom, AIdentite.DateNaissance, candidats);
  int32_t egaux = 0, differents = 0, lies = 0;
  TypeCandidatCas resultat;
  for (const TypeCandidatCas& candidat : candidats) {
    if (RU::AUnLoginCas(*FBaseXi, candidat)) {
      ++lies;
      continue;
    }
    if (RU::CodePostal(*FBaseXi, candidat.NoCoordonnees) == AIdentite.CodePostal) {
      ++egaux;
      resultat = candidat;
    } else {
      ++differents;
      if (egaux == 0) resultat = candidat;
    }
  }
  if (egaux >= 2) ErreurRecherche(u"Plusieurs utilisateurs ont été trouvés dans la base.", AProfils);
  if (egaux == 1) return resultat;
  if (differents == 0)
    ErreurRecherche(lies != 0 ? RemplacerDansMessageCas(u"L'utilisateur a été trouvé dans la base mais avec un identifiant CAS "
                                          u"différent de \"%s\".",
                                          AIdentite.Identifiant)
                              : RemplacerDansMessageCas(u"L'utilisateur d'identifiant CAS \"%s\" n'a pas été trouvé dans la base.",
                                          AIdentite.Identifiant),
                    AProfils);
  if (differents >= 2) ErreurRecherche(u"Plusieurs utilisateurs ont été trouvés dans la base.", AProfils);
  const Chaine details = u"(\"" + AIdentite.Identifiant + u"\", \"" + AIdentite.Nom + u"\", \"" + AIdentite.Prenom +
                         u"\", \"" + (AIdentite.DateNaissance == 0 ? Chaine() : DateToStr(AIdentite.DateNaissance)) +
                         u"\", \"" + AIdentite.CodePostal + u"\")";
  // A single homonym living elsewhere may be someone else, and the binding
  // that follows is for good: it needs the setting that allows it. A ticket
  // without postal code contradicts nothing.
  if (!AIdentite.CodePostal.empty() && !ReglagesCAS::Reglages().AccepterCodePostalDifferent) {
    Journaliser(u"[ChercherUtilisateurParIdentite] Code postal différent, utilisateur refusé " + details);
    ErreurRecherche(RemplacerDansMessageCas(u"L'utilisateur d'identifiant CAS \"%s\" a été trouvé dans la base avec un autre code "
                              u"postal : il n'est pas reconnu.",
                              AIdentite.Identifiant),
                    AProfils);
  }
  Journaliser(u"[ChercherUtilisateurParIdentite] Code postal ignoré dans la recherche de l'utilisateur " + details);
  return resultat;
}

TypeResultatIdentificationCas TClientCasViramel::Identifier(const TSourceIdentiteCas& ASource,
                                                            const Chaine& ACheminService) {
  if (FBaseXi == nullptr) throw Exception(u"La base n'est pas chargée.");
  const int32_t espace = EspaceDeUrl(ACheminService);
  const Chaine identifiant = ASource.Identifiant();
  TypeResultatIdentificationCas resultat;
  TypeCandidatCas utilisateur = ChercherParLoginCas(identifiant, espace);
  if (utilisateur.TypeUtilisateur == UAucun) {
    bool enregistrer = false;
    switch (ParamAuthCas().ModePremiereConnexion) {
      case mpcChercherParIdentite: {
        TypeIdentiteCas identite = ASource.Identite();
        identite.Identifiant = identifiant;
        TypeProfilsUtilisateurCas profils = identite.Profils;
        if (espace != 0) profils = profils * TypeProfilsUtilisateurCas{EspaceCasViramel(espace).Profil};
        if (profils.EstVide())
          throw Exception(u"L'espace spécifié dans l'URL ne fait pas partie des espaces disponibles.");
        utilisateur = ChercherParIdentite(identite, profils);
        enregistrer = true;
        break;
      }
      case mpcChercherParIdProduit:
        utilisateur = ChercherParIdProduit(ASource.IdProduit(), espace);
        enregistrer = true;
        break;
      case mpcDoubleAuth:
        // Without a space in the path there is no login page to send the
        // browser to: refused as in the refusal mode.
        if (espace == 0) break;
        resultat.DoubleAuthentification = true;
        resultat.PageEspace = EspaceCasViramel(espace).Page;
        resultat.Nonce = TIdentitesCASEnAttente::Programme()->Deposer(identifiant);
        Journaliser(u"[DoubleAuthentification] Identifiant CAS \"" + identifiant +
                    u"\" en attente de l'authentification de l'utilisateur");
        return resultat;
      case mpcRefuserAcces:
        break;
    }
    if (utilisateur.TypeUtilisateur == UAucun)
      throw Exception(RemplacerDansMessageCas(u"L'utilisateur d'identifiant CAS \"%s\" n'a pas été trouvé dans la base.",
                                identifiant));
    if (enregistrer)
      RU::EnregistrerLoginCas(*FBaseXi, utilisateur.NumeroUtilisateur, utilisateur.TypeUtilisateur,
                              LoginCasViramel(identifiant), Journal());
  }
  uint32_t numeroJeton = 0;
  if (!VlmHttpEnt::CreerJeton(utilisateur.NumeroUtilisateur, utilisateur.TypeUtilisateur, TypeMarquageXiti{},
                              resultat.Jeton, numeroJeton))
    throw Exception(u"L'utilisateur a été trouvé dans la base mais l'authentification a échoué.");
  resultat.TypeUtilisateur = utilisateur.TypeUtilisateur;
  resultat.NumeroUtilisateur = utilisateur.NumeroUtilisateur;
  resultat.NomEspace = EspaceCasDeType(utilisateur.TypeUtilisateur).Nom;
  resultat.Mobile = ACheminService.find(u"mobile") != Chaine::npos;
  return resultat;
}

Chaine TClientCasViramel::IdentifierUtilisateur(const TDocumentXml& AReponse, const Chaine& ACheminService) {
  TSourceIdentiteCas source;
  source.Identifiant = [&] { return IdentifiantCas(AReponse); };
  source.Identite = [&] { return LireIdentite(AReponse); };
  source.IdProduit = [&] { return AttributIdProduit(AReponse); };
  const TypeResultatIdentificationCas resultat = Identifier(source, ACheminService);
  return resultat.DoubleAuthentification ? PageDoubleAuthentification(resultat.PageEspace, resultat.Nonce)
                                         : PageAuthentificationReussie(resultat.Jeton, resultat.NomEspace,
                                                                       resultat.Mobile);
}
