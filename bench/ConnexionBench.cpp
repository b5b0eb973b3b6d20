// The login of a teacher over a generated school base (GenerateurBaseScolaire,
// seed 1, full size), in-process, as a browser makes it through the session
// table: "FonctionParametres", "Identification" and "Authentification", each
// framed, enciphered and numbered as on the wire, a fresh session each time.
// The browser's own work (deciphering the challenge and the key) counts too.
// Reports the median and the 99th percentile of one whole login.
//   make bench && build/bench/bench_ConnexionBench
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <vector>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "bench/CentilesBench.h"
#include "foundation/BaseCourante.h"
#include "http/BlackListServeurHttp.h"
#include "pages/DeclarationsPages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/Texte.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_AutorisationProfesseur.h"
#include "tables/people/TableTrv_Professeur.h"
#include "tables/communication/TableTrv_PublicationSurInternet.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/TypeHttpErreurRequete.h"

namespace ConnexionBench {

constexpr Char kLogin[] = u"bench.prof";
constexpr Char kMotDePasse[] = u"Bench2026";

// The generated base, read once and made current (base 0), one of its
// teachers given a known password and web access, the teachers' space
// published when the base does not publish it.
struct TBaseGeneree {
  TBaseGeneree() {
    Relue = BaseGenereeBench::ChargerBaseGeneree("connexion-bench");
    PreparerProfesseur();
    if (Base().XiPublicationSurInternet()->GetOngletsPublies(Espace_Professeur, 0).EstVide()) PublierProfesseurs();
    DeclarerPages();
    Registre = std::make_unique<TGestionnaireRequetesHttp>(Relue->Base(), nullptr, false);
    Fabrique = std::make_unique<TFabriqueSessionUtilisateurXML>([this]() { return Registre.get(); });
    Table = std::make_unique<Objet_AnalyseRequeteXML>(Fabrique.get());
    Table->NombreMaxSessionsAnonymesParCle = 0;
  }
  TBaseXiVlm& Base() const { return *Relue->Base(); }

  // The teacher with the most services, so that his lists are the longest.
  void PreparerProfesseur() {
    TBaseXiVlm& b = Base();
    TXiProfesseur& professeurs = *b.XiProfesseur();
    for (uint32_t n = 1; n <= professeurs.PlusGrandNumero(); ++n) {
      TypeProfesseur professeur{};
      if (professeurs.TryLireArticle(n, professeur) && !professeur.Nom.empty()) {
        Professeur = n;
        break;
      }
    }
    if (Professeur == 0) throw std::runtime_error("aucun professeur dans la base générée");
    TypeAutorisationProfesseur profil;
    b.XiAutorisationProfesseur()->InitialiserArticle(profil);
    profil.Libelle = u"Banc d'essai";
    profil.AutInternet.SaisieNotes = true;
    profil.Ident = b.XiAutorisationProfesseur()->NouvelIdent();
    const uint32_t numeroProfil = b.XiAutorisationProfesseur()->CreerArticle(profil);
    TypeAuthentifiant authentifiant;
    b.XiAuthentifiant()->InitialiserArticle(authentifiant);
    authentifiant.GenreAuthentifiant = GAut_Tarvik;
    authentifiant.GenreConnexion = GConnex_PersonnelProfs;
    authentifiant.Login.SetLogin(kLogin);
    authentifiant.MotDePasse.SetMotDePasseBrut(kMotDePasse);
    authentifiant.Ident = b.XiAuthentifiant()->NouvelIdent();
    const uint32_t numeroAuthentifiant = b.XiAuthentifiant()->CreerArticle(authentifiant);
    TypeProfesseur professeur{};
    professeurs.LireArticle(Professeur, professeur);
    professeur.NumeroAutorisation = numeroProfil;
    professeur.NumeroAuthentifiant = numeroAuthentifiant;
    professeurs.ModifierArticle(Professeur, professeur);
  }

  uint32_t Noeud(uint32_t APere, const char16_t* ANom, uint32_t AIndice) {
    TXiPublicationSurInternet& publication = *Base().XiPublicationSurInternet();
    TypePublicationSurInternet noeud;
    publication.InitialiserArticle(noeud);
    noeud.IdentPere = APere;
    noeud.Nom = ANom;
    noeud.Indice = AIndice;
    noeud.TypeVariable = TypeHttpCategorie;
    noeud.Publie = true;
    noeud.Ident = publication.NouvelIdent();
    return publication.GetIdentDeNumero(publication.CreerArticle(noeud));
  }
  void PublierProfesseurs() {
    const uint32_t onglets = Noeud(Noeud(0, u"Espace", Espace_Professeur), u"Onglet", 0);
    for (int onglet = Onglet_Actualites; onglet <= Onglet_Affectation_Progression; ++onglet)
      Noeud(onglets, u"Onglet", static_cast<uint32_t>(onglet));
  }

  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  uint32_t Professeur = 0;
  std::unique_ptr<TGestionnaireRequetesHttp> Registre;
  std::unique_ptr<TFabriqueSessionUtilisateurXML> Fabrique;
  std::unique_ptr<Objet_AnalyseRequeteXML> Table;
};

TBaseGeneree& Base() {
  static TBaseGeneree base;
  return base;
}

class TClient : public IClientSessionXML {
 public:
  Chaine AdresseIP() override { return u"10.1.2.3"; }
  void SignalerEvenement(typeEvenementAccesSurSite) override {}
};

// One browser: its session and its last order number.
struct TNavigateur {
  uint32_t Session = 0;
  uint32_t Ordre = 0;

  Chaine Appeler(Objet_AnalyseRequeteXML& ATable, const Chaine& AFonction, const Chaine& AXml) {
    TClient client;
    Chaine ordre = CrypterSelonGenreCryptage(UIntToStr(Ordre + 1), Chaine(), false, GenreCryptage_AES);
    Chaine reponse;
    TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
    ATable.Execute(client, Session, reponse, erreur, Chaine(), false, u"AES", Chaine(),
                   CrypterSelonGenreCryptage(AXml, Chaine(), false, GenreCryptage_Leger), AFonction, ordre);
    const size_t separateur = reponse.find(u"__");
    const size_t esperluettes = reponse.find(u"&&");
    if (erreur != HttpErreurRequete_Aucune && erreur != HttpErreurRequete_Identification &&
        erreur != HttpErreurRequete_Authentification)
      throw std::runtime_error("requête refusée");
    Session = static_cast<uint32_t>(StrToIntDef(reponse.substr(0, separateur), 0));
    const Chaine clair = DecrypterSelonGenreCryptage(
        reponse.substr(separateur + 2, esperluettes - separateur - 2), Chaine(), false, GenreCryptage_AES);
    Ordre = static_cast<uint32_t>(StrToIntDef(clair.substr(0, clair.find(u"__")), 0));
    return TCryptageInternet::TryFluxClientLegerVersServeur(reponse.substr(esperluettes + 2, reponse.size() -
                                                                                                esperluettes - 4),
                                                            Chaine());
  }
};

Chaine Entre(const Chaine& ATexte, ChaineVue ADebut, ChaineVue AFin) {
  const size_t debut = ATexte.find(ADebut);
  if (debut == Chaine::npos) return Chaine();
  const size_t fin = ATexte.find(AFin, debut + ADebut.size());
  return ATexte.substr(debut + ADebut.size(), fin - debut - ADebut.size());
}

// One whole login; true when the teacher was authenticated.
bool Connecter(Objet_AnalyseRequeteXML& ATable) {
  TNavigateur navigateur;
  navigateur.Appeler(ATable, u"FonctionParametres", u"<FonctionParametres><Espace G=\"1\"/></FonctionParametres>");
  const Chaine identification = navigateur.Appeler(
      ATable, u"Identification",
      u"<Identification><Identifiant T=\"3\">" + Chaine(kLogin) + u"</Identifiant></Identification>");
  const Chaine cle = AnsiLowerCase(kMotDePasse);
  const Chaine texte = TCryptageInternet::TryFluxDecrypteString(Entre(identification, u"L=\"", u"\""), cle);
  const Chaine avant = texte.substr(0, texte.find(u"__"));
  Chaine challenge;
  for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
  const Chaine authentification = navigateur.Appeler(
      ATable, u"Authentification",
      u"<Authentification><Challenge T=\"3\">" + TCryptageInternet::FluxCrypteString(challenge, cle) +
          u"</Challenge></Authentification>");
  return authentification.find(u"<Cle") != Chaine::npos && authentification.find(u"<Acces") == Chaine::npos;
}

void BM_ConnexionProfesseur(benchmark::State& AEtat) {
  TBaseGeneree& base = Base();
  std::vector<double> durees;
  durees.reserve(4096);
  for (auto _ : AEtat) {
    const auto debut = std::chrono::steady_clock::now();
    const bool connecte = Connecter(*base.Table);
    durees.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - debut).count());
    if (!connecte) {
      AEtat.SkipWithError("connexion refusée");
      break;
    }
    // Sessions are freed as a browser would leave them, so the table never
    // fills up.
    base.Table->ForcerExpirationDesSessions();
  }
  CentilesBench::EcrireCentiles(AEtat, durees);
}
BENCHMARK(BM_ConnexionProfesseur)->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace ConnexionBench
