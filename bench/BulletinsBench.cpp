// The report card of a pupil of 6C ("PageBulletins", first trimester, the
// pupils' space) over the generated school base (GenerateurBaseScolaire,
// seed 1, complete size), answered in-process by the whole exchange of one
// function call: the browser's form fields (session, enciphered order
// number, cipher mode, parameter in the light form under the session key,
// function name) go to the session table, which finds the pupil's slot,
// checks and consumes the order number, deciphers the parameter and hands
// it to the user session (row tokens back to numbers, the registry's
// checks, dispatch); the report card's handler and builders write the
// answer, whose row numbers become tokens again; the answer is enciphered
// and framed with the next order number. Each access is scored by a
// blacklist, as the space server's is.
//
// Every usable slot of the session table is taken (9,999: the table's
// 10,000 less the one the allocation never reaches): 9,998 other browsers,
// each from an address of its own, logged in as the base's pupils in turn,
// then the pupil of 6C; a new browser is then refused for want of a slot.
// Before the timing, the first answer is decoded as a browser decodes it
// and must hold the pupil's report card (the class 6C, service lines with
// the pupil's averages, the general average, the overall appreciation), so
// that the figures cannot be those of an error page.
//
// Only the table's work is timed (the browser enciphering its next request
// and reading the answer's order number stand outside), each call apart;
// the counters give the median and the 99th percentile of the calls, in
// microseconds. The clock stands at Monday 12 January 2026, 10:00, when the
// first trimester's report cards are published.
//   make bench && build/bench/bench_BulletinsBench
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "base/BaseXiVlm.h"
#include "bench/BaseGenereeBench.h"
#include "bench/CentilesBench.h"
#include "domain/VlmGlobales.h"
#include "foundation/BaseCourante.h"
#include "http/BlackListServeurHttp.h"
#include "pages/DeclarationsPages.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "queries/Requetes_Eleve.h"
#include "shell/OptionsProduits.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/structure/TableTrv_Classe.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tables/communication/Type_GenreOngletInternet.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"
#include "web/AnalyseRequeteXML.h"
#include "web/CryptageInternet.h"
#include "web/GestionnaireRequetesHttp.h"
#include "web/SessionUtilisateurXMLVlm.h"
#include "web/TypeHttpErreurRequete.h"

namespace BulletinsBench {

// What the browser client sends as its cipher mode: the light form.
constexpr Char kCryptage[] = u"HEXA";

// A blacklist without address lists: every access is scored as the space
// server scores it.
class TBlackListBench : public TBlackListServeurHttp {
 public:
  Chaine ComposerEntetePage() override { return Chaine(); }
  Chaine ComposerInformations(int32_t, int32_t) override { return Chaine(); }
  bool EstUneAdressePrivilegiee(const TypeClientBlackList&) override { return false; }
  bool EstUnAccesParProxy(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseProxyCasAutorisee(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseXForwardedFor(const TypeClientBlackList&) override { return false; }
  bool EstUneAdresseInterdite(const TypeClientBlackList&) override { return false; }
  Chaine ComposerPageConnexionEnCours(bool, const Chaine& AConnexionEnCours) override { return AConnexionEnCours; }
};

// The client of one request, as the function-call entry makes it.
class TClient : public IClientSessionXML {
 public:
  TClient(TBlackListServeurHttp& ABlackList, const Chaine& AAdresse) : FBlackList(ABlackList) {
    FClient.AdressePair = AAdresse;
  }
  Chaine AdresseIP() override { return TBlackListServeurHttp::CleClient(FClient); }
  void SignalerEvenement(typeEvenementAccesSurSite AEvenement) override {
    FBlackList.AjouterEvenementSurBlackList(FClient, AEvenement);
  }

 private:
  TBlackListServeurHttp& FBlackList;
  TypeClientBlackList FClient;
};

// One answer as the browser reads it.
struct TReponse {
  TypeHttpErreurRequete Erreur = HttpErreurRequete_Aucune;
  uint32_t Session = 0;
  // The body deciphered; empty when it did not decipher.
  Chaine Corps;
};

// One browser: its address, its session, the last order number it read,
// its session key once authenticated.
struct TNavigateur {
  Chaine Adresse;
  uint32_t Session = 0;
  uint32_t Ordre = 0;
  Chaine Cle;

  // The form fields of the next call of AFonction.
  struct TChamps {
    Chaine Ordre;
    Chaine Parametre;
  };
  TChamps Champs(const Chaine& AXml) const {
    return {CrypterSelonGenreCryptage(UIntToStr(Ordre + 1), Cle, false, GenreCryptage_AES),
            CrypterSelonGenreCryptage(AXml, Cle, false, GenreCryptage_Leger)};
  }

  // Reads a framed answer: the session, the next order number, the body.
  TReponse Lire(const Chaine& AReponse, TypeHttpErreurRequete AErreur) {
    TReponse reponse;
    reponse.Erreur = AErreur;
    const size_t separateur = AReponse.find(u"__");
    const size_t esperluettes = AReponse.find(u"&&");
    if (separateur == Chaine::npos || esperluettes == Chaine::npos || esperluettes < separateur ||
        AReponse.size() < esperluettes + 4)
      return reponse;
    reponse.Session = static_cast<uint32_t>(StrToIntDef(AReponse.substr(0, separateur), 0));
    if (reponse.Session == 0) return reponse;
    const Chaine ordre =
        DecrypterSelonGenreCryptage(AReponse.substr(separateur + 2, esperluettes - separateur - 2), Cle, false,
                                    GenreCryptage_AES);
    Session = reponse.Session;
    Ordre = static_cast<uint32_t>(StrToIntDef(ordre.substr(0, ordre.find(u"__")), 0));
    reponse.Corps = TCryptageInternet::TryFluxClientLegerVersServeur(
        AReponse.substr(esperluettes + 2, AReponse.size() - esperluettes - 4), Cle);
    return reponse;
  }

  TReponse Appeler(Objet_AnalyseRequeteXML& ATable, TBlackListServeurHttp& ABlackList, const Chaine& AFonction,
                   const Chaine& AXml) {
    TClient client(ABlackList, Adresse);
    TChamps champs = Champs(AXml);
    Chaine reponse;
    TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
    ATable.Execute(client, Session, reponse, erreur, Chaine(), false, kCryptage, Chaine(), champs.Parametre,
                   AFonction, champs.Ordre);
    return Lire(reponse, erreur);
  }

  // The three calls of a login to the pupils' space; the authentication's
  // answer (empty when refused).
  Chaine Connecter(Objet_AnalyseRequeteXML& ATable, TBlackListServeurHttp& ABlackList, const Chaine& ALogin,
                   const Chaine& AMotDePasse) {
    Appeler(ATable, ABlackList, u"FonctionParametres",
            u"<FonctionParametres><Espace G=\"" + IntToStr(Espace_Eleve) + u"\"/></FonctionParametres>");
    const TReponse identification =
        Appeler(ATable, ABlackList, u"Identification",
                u"<Identification><Identifiant T=\"3\">" + ALogin + u"</Identifiant></Identification>");
    const Chaine cle = AnsiLowerCase(AMotDePasse);
    const Chaine texte = TCryptageInternet::TryFluxDecrypteString(Attribut(identification.Corps, u"Challenge"), cle);
    const Chaine avant = texte.substr(0, texte.find(u"__"));
    Chaine challenge;
    for (size_t i = 0; i < avant.size(); i += 2) challenge += avant[i];
    const TReponse authentification = Appeler(
        ATable, ABlackList, u"Authentification",
        u"<Authentification><Challenge T=\"3\">" + TCryptageInternet::FluxCrypteString(challenge, cle) +
            u"</Challenge></Authentification>");
    const IXMLDocument document = Document(authentification.Corps);
    const IXMLNode racine = document ? document.ElementDocument() : IXMLNode();
    const IXMLNode noeudCle = racine ? racine.SelectionnerNoeud(u"Cle") : IXMLNode();
    if (!noeudCle || racine.SelectionnerNoeud(u"Acces")) return Chaine();
    const Chaine session = DecrypterSelonGenreCryptage(noeudCle.Texte(), cle, false, GenreCryptage_AES);
    Cle = session.substr(0, session.find(u"__"));
    return authentification.Corps;
  }

  static IXMLDocument Document(const Chaine& AXml) {
    if (AXml.empty()) return IXMLDocument();
    IXMLDocument document = TDocumentXml::Creer();
    document.ChargerXml(AXml);
    return document;
  }

  // The L of the root's child ANoeud.
  static Chaine Attribut(const Chaine& AXml, ChaineVue ANoeud) {
    Chaine valeur;
    const IXMLDocument document = Document(AXml);
    const IXMLNode noeud = document ? document.ElementDocument().SelectionnerNoeud(ANoeud) : IXMLNode();
    if (noeud) noeud.LireAttribut(u"L", valeur);
    return valeur;
  }
};

struct TCompte {
  Chaine Login;
  Chaine MotDePasse;
};

// The generated base, the web server's state over it, and the full session
// table with the pupil of 6C logged in last.
struct TBanc {
  TBanc() {
    Relue = BaseGenereeBench::ChargerBaseGeneree("bulletins-bench");
    FixerHorloge(EncodeDate(2026, 1, 12) + EncodeTime(10, 0, 0, 0));
    GOptionsApplicationServeurHttp = cOptionsApplicationServeurHttpDefaut;
    VlmGlobales::SurInitialisationBase(0);
    DeclarerPages();
    Registre = std::make_unique<TGestionnaireRequetesHttp>(Relue->Base(), nullptr, false);
    Relue->Base()->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), Registre.get());
    Table = std::make_unique<Objet_AnalyseRequeteXML>(&Fabrique);
    try {
      Preparer();
    } catch (const std::exception& e) {
      Erreur = std::string("préparation : ") + e.what();
    }
  }
  ~TBanc() {
    Table.reset();
    Relue->Base()->AttacherObjet(TGestionnaireRequetesHttp::StaticClass(), nullptr);
    LibererHorloge();
  }
  TBaseXiVlm& Base() const { return *Relue->Base(); }

  TCompte CompteDEleve(uint32_t AEleve) const {
    TypeEleve eleve{};
    Base().XiEleve()->LireArticle(AEleve, eleve);
    TypeAuthentifiant authentifiant;
    Base().XiAuthentifiant()->LireArticle(eleve.NumeroAuthentifiant, authentifiant);
    return {authentifiant.Login.GetLogin(), authentifiant.MotDePasse.GetMotDePasse()};
  }

  void Preparer() {
    TBaseXiVlm& b = Base();
    uint32_t classe = 0;
    for (uint32_t n = 1; n <= b.XiClasse()->PlusGrandNumero() && classe == 0; ++n) {
      TypeClasse ligne{};
      if (b.XiClasse()->TryLireArticle(n, ligne) && ligne.Nom == u"6C") classe = n;
    }
    if (classe == 0) throw std::runtime_error("pas de classe 6C");
    std::vector<TCompte> comptes;
    for (uint32_t n = 1; n <= b.XiEleve()->PlusGrandNumero(); ++n) {
      if (!b.XiEleve()->ArticleExiste(n)) continue;
      comptes.push_back(CompteDEleve(n));
      if (Eleve == 0 && b.RequetesEleve()->PremiereClasseDEleveSurAnnee(n) == classe) Eleve = n;
    }
    if (Eleve == 0) throw std::runtime_error("pas d'élève en 6C");

    // The other browsers, each from its own address, as the base's pupils
    // in turn.
    const uint32_t autres = Objet_AnalyseRequeteXML::cNombreMaxSession - 2;
    for (uint32_t i = 0; i < autres; ++i) {
      TNavigateur navigateur;
      navigateur.Adresse = u"10." + UIntToStr(1 + i / 65536) + u"." + UIntToStr(i / 256 % 256) + u"." +
                           UIntToStr(i % 256);
      const TCompte& compte = comptes[i % comptes.size()];
      if (navigateur.Connecter(*Table, BlackList, compte.Login, compte.MotDePasse).empty())
        throw std::runtime_error("connexion refusée : " + VersUtf8(compte.Login));
    }
    const TCompte compte = CompteDEleve(Eleve);
    Pupille.Adresse = u"192.168.1.20";
    const Chaine authentification = Pupille.Connecter(*Table, BlackList, compte.Login, compte.MotDePasse);
    if (authentification.empty()) throw std::runtime_error("connexion de l'élève de 6C refusée");
    // The table is full: one more browser finds no slot.
    TNavigateur dernier;
    dernier.Adresse = u"192.168.1.21";
    const TReponse refus = dernier.Appeler(*Table, BlackList, u"FonctionParametres",
                                           u"<FonctionParametres><Espace G=\"3\"/></FonctionParametres>");
    if (refus.Erreur != HttpErreurRequete_ToutesLesSessionsOccupees)
      throw std::runtime_error("la table des sessions n'est pas pleine");

    // The request as the browser writes it: the pupil and the first
    // trimester by the tokens the login gave.
    const IXMLDocument document = TNavigateur::Document(authentification);
    const IXMLNode ressource = document.ElementDocument().SelectionnerNoeud(u"Ressource/Ressource");
    Chaine jetonEleve;
    Chaine jetonPeriode;
    if (ressource) ressource.LireAttribut(u"N", jetonEleve);
    for (const IXMLNode& periode : document.ElementDocument().SelectionnerNoeuds(
             u"Ressource/Ressource/Onglet[@G=\"" + IntToStr(Onglet_Bulletin) + u"\"]/Periode")) {
      Chaine libelle;
      periode.LireAttribut(u"L", libelle);
      if (libelle == u"Trimestre 1") periode.LireAttribut(u"N", jetonPeriode);
    }
    if (jetonEleve.empty() || jetonPeriode.empty())
      throw std::runtime_error("l'authentification ne donne ni l'élève ni le premier trimestre");
    Requete = u"<PageBulletins><_Signature_><Onglet G=\"" + IntToStr(Onglet_Bulletin) +
              u"\"/></_Signature_><Eleve N=\"" + jetonEleve + u"\" G=\"4\"/><Periode N=\"" + jetonPeriode +
              u"\" G=\"2\"/></PageBulletins>";
    VerifierBulletin(Pupille.Appeler(*Table, BlackList, u"PageBulletins", Requete));
  }

  // The answer holds the pupil's report card of 6C.
  void VerifierBulletin(const TReponse& AReponse) {
    if (AReponse.Erreur != HttpErreurRequete_Aucune || AReponse.Session != Pupille.Session)
      throw std::runtime_error("PageBulletins refusée, erreur " + std::to_string(AReponse.Erreur));
    const IXMLDocument document = TNavigateur::Document(AReponse.Corps);
    if (!document) throw std::runtime_error("la réponse ne se déchiffre pas");
    const IXMLNode racine = document.ElementDocument();
    if (racine.NomNoeud() != u"PageBulletinsReponse" || racine.SelectionnerNoeud(u"MessageErreur") ||
        racine.SelectionnerNoeud(u"Message"))
      throw std::runtime_error("pas de bulletin : " + VersUtf8(AReponse.Corps.substr(0, 300)));
    const IXMLNode classe = racine.SelectionnerNoeud(u"Classe");
    Chaine nom;
    if (!classe || !classe.LireAttribut(u"L", nom) || nom != u"6C")
      throw std::runtime_error("le bulletin n'est pas celui de 6C");
    const std::vector<IXMLNode> services = racine.SelectionnerNoeuds(u"ListeServices/Service");
    size_t moyennes = 0;
    for (const IXMLNode& service : services)
      if (const IXMLNode moyenne = service.SelectionnerNoeud(u"MoyenneEleve"); moyenne && !moyenne.Texte().empty())
        ++moyennes;
    Services = services.size();
    if (services.size() < 8 || moyennes < 8) throw std::runtime_error("trop peu de lignes de services notées");
    const IXMLNode generale = racine.SelectionnerNoeud(u"General/MoyenneEleve");
    if (!generale || generale.Texte().empty()) throw std::runtime_error("pas de moyenne générale");
    MoyenneGenerale = VersUtf8(generale.Texte());
    Chaine globale;
    const IXMLNode appreciation = racine.SelectionnerNoeud(u"ListeAppreciations/Appreciation[@G=\"3\"]");
    if (!appreciation || !appreciation.LireAttribut(u"L", globale) || globale.empty())
      throw std::runtime_error("pas d'appréciation globale");
    Taille = AReponse.Corps.size();
  }

  std::unique_ptr<GenerateurBaseScolaire::TBaseScolaireRelue> Relue;
  std::unique_ptr<TGestionnaireRequetesHttp> Registre;
  TFabriqueSessionUtilisateurXML Fabrique;
  TBlackListBench BlackList;
  std::unique_ptr<Objet_AnalyseRequeteXML> Table;
  uint32_t Eleve = 0;
  TNavigateur Pupille;
  Chaine Requete;
  std::string Erreur;
  size_t Services = 0;
  size_t Taille = 0;
  std::string MoyenneGenerale;
};

TBanc& Banc() {
  static TBanc banc;
  return banc;
}

void PageBulletinsEleve6C(benchmark::State& AEtat) {
  TBanc& banc = Banc();
  if (!banc.Erreur.empty()) {
    AEtat.SkipWithError(banc.Erreur.c_str());
    return;
  }
  TNavigateur& navigateur = banc.Pupille;
  TClient client(banc.BlackList, navigateur.Adresse);
  std::vector<double> durees;
  durees.reserve(1 << 16);
  for (auto _ : AEtat) {
    TNavigateur::TChamps champs = navigateur.Champs(banc.Requete);
    Chaine reponse;
    TypeHttpErreurRequete erreur = HttpErreurRequete_Aucune;
    const auto debut = std::chrono::steady_clock::now();
    banc.Table->Execute(client, navigateur.Session, reponse, erreur, Chaine(), false, kCryptage, Chaine(),
                        champs.Parametre, u"PageBulletins", champs.Ordre);
    const double secondes = std::chrono::duration<double>(std::chrono::steady_clock::now() - debut).count();
    AEtat.SetIterationTime(secondes);
    durees.push_back(secondes * 1e6);
    // The browser reads the next order number; a refused call stops it.
    if (erreur != HttpErreurRequete_Aucune || navigateur.Lire(reponse, erreur).Session != navigateur.Session) {
      AEtat.SkipWithError("PageBulletins refusée pendant la mesure");
      break;
    }
  }
  if (durees.empty()) return;
  CentilesBench::EcrireCentiles(AEtat, durees);
  AEtat.counters["services"] = static_cast<double>(banc.Services);
  AEtat.counters["octets"] = static_cast<double>(banc.Taille);
  AEtat.SetLabel("moyenne generale " + banc.MoyenneGenerale);
}
BENCHMARK(PageBulletinsEleve6C)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(3.0);

}  // namespace BulletinsBench
