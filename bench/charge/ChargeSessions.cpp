// Logged-in sessions over the network against a running program: N pupils
// of a generated school base, each from an address of its own
// (127.0.0.2, 127.0.0.3, ...), log in to the pupils' space one after the
// other, then each asks its report card ("PageBulletins", the first period
// its login lists) and its timetable ("PageEmploiDuTemps", one week) in
// turn, in a closed loop (the next call as soon as the last answer is
// read), for so many seconds after a warm-up. Prints one line: sessions,
// requests, requests per second, p50 and p99 of a call (connection to the
// last byte), errors; with --pid, the program's processor time per
// request over the same window. The start of the program is the script's
// (bench/charge-sessions.sh).
//
//   ChargeSessions --port PORT --base base.vlm --sessions N [--duree S] [--chauffe S] [--semaine W] [--pid PID]
//
// Exit status 1 when a login or the first pages fail, 2 for bad options.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "base/BaseXiVlm.h"
#include "bench/charge/NavigateurReseau.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/Texte.h"
#include "tables/people/TableTrv_Authentifiant.h"
#include "tables/people/TableTrv_Eleve.h"
#include "tools/GenerateurBaseScolaire/GenerateurBaseScolaire.h"

namespace ChargeSessions {
namespace {

constexpr int32_t kEspaceEleves = 3;
constexpr int32_t kOngletBulletin = 13;
constexpr int32_t kOngletEmploiDuTemps = 16;
// Sessions beyond this would need addresses past 127.0.0.254.
constexpr uint32_t kSessionsMax = 250;

struct TOptions {
  uint16_t Port = 0;
  std::string Base;
  uint32_t Sessions = 0;
  double Duree = 20;
  double Chauffe = 3;
  int32_t Semaine = 24;
  int Pid = 0;
};

struct TCompte {
  Chaine Login;
  Chaine MotDePasse;
};

[[noreturn]] void Usage(const char* AMessage) {
  std::fprintf(stderr,
               "%s\nusage : ChargeSessions --port PORT --base base.vlm --sessions N [--duree S] [--chauffe S] "
               "[--semaine W] [--pid PID]\n",
               AMessage);
  std::exit(2);
}

TOptions LireOptions(int argc, char** argv) {
  TOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string nom = argv[i];
    if (i + 1 >= argc) Usage(("valeur manquante après " + nom).c_str());
    const char* valeur = argv[++i];
    if (nom == "--port") {
      options.Port = static_cast<uint16_t>(std::atoi(valeur));
    } else if (nom == "--base") {
      options.Base = valeur;
    } else if (nom == "--sessions") {
      options.Sessions = static_cast<uint32_t>(std::atoi(valeur));
    } else if (nom == "--duree") {
      options.Duree = std::atof(valeur);
    } else if (nom == "--chauffe") {
      options.Chauffe = std::atof(valeur);
    } else if (nom == "--semaine") {
      options.Semaine = std::atoi(valeur);
    } else if (nom == "--pid") {
      options.Pid = std::atoi(valeur);
    } else {
      Usage(("option inconnue : " + nom).c_str());
    }
  }
  if (options.Port == 0 || options.Base.empty()) Usage("--port et --base sont requis");
  if (options.Sessions == 0 || options.Sessions > kSessionsMax) Usage("--sessions de 1 à 250");
  if (options.Duree <= 0 || options.Chauffe < 0) Usage("--duree positive, --chauffe positive ou nulle");
  return options;
}

// Every pupil's own login of the base, in the order of the pupils' numbers.
std::vector<TCompte> ComptesEleves(const std::string& ABase) {
  GenerateurBaseScolaire::PreparerProgramme();
  GenerateurBaseScolaire::TBaseScolaireRelue relue(DepuisUtf8(ABase), 0);
  TBaseXiVlm& base = *relue.Base();
  std::vector<TCompte> comptes;
  for (uint32_t n = 1; n <= base.XiEleve()->PlusGrandNumero(); ++n) {
    TypeEleve eleve{};
    if (!base.XiEleve()->TryLireArticle(n, eleve) || eleve.NumeroAuthentifiant == 0) continue;
    TypeAuthentifiant authentifiant;
    if (!base.XiAuthentifiant()->TryLireArticle(eleve.NumeroAuthentifiant, authentifiant)) continue;
    TCompte compte{authentifiant.Login.GetLogin(), authentifiant.MotDePasse.GetMotDePasse()};
    if (!compte.Login.empty() && !compte.MotDePasse.empty()) comptes.push_back(std::move(compte));
  }
  return comptes;
}

// The processor time of a process so far, in seconds (user + system).
double TempsProcesseur(int APid) {
  std::ifstream fichier("/proc/" + std::to_string(APid) + "/stat");
  std::string texte((std::istreambuf_iterator<char>(fichier)), std::istreambuf_iterator<char>());
  // The fields after the command's closing parenthesis; utime and stime
  // are the 14th and 15th of the line.
  const size_t fin = texte.rfind(')');
  if (fin == std::string::npos) return 0;
  std::istringstream champs(texte.substr(fin + 2));
  std::string champ;
  double utime = 0;
  double stime = 0;
  for (int rang = 3; champs >> champ; ++rang) {
    if (rang == 14) utime = std::atof(champ.c_str());
    if (rang == 15) {
      stime = std::atof(champ.c_str());
      break;
    }
  }
  return (utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// One pupil's session and the two pages it asks.
struct TSession {
  std::unique_ptr<TNavigateurReseau> Navigateur;
  Chaine Bulletin;
  Chaine EmploiDuTemps;
  // The latencies of the measured calls, in microseconds; the errors.
  std::vector<float> Durees;
  uint64_t Erreurs = 0;
  std::string PremiereErreur;
};

// The requests of a pupil's two pages from the tokens of his login: the
// pupil himself and the first period of his report card; false when his
// login lists no period of report card.
bool PreparerRequetes(const Chaine& AAuthentification, int32_t ASemaine, TSession& ASession) {
  IXMLDocument document = TDocumentXml::Creer();
  document.ChargerXml(AAuthentification);
  const IXMLNode eleve = document.ElementDocument().SelectionnerNoeud(u"Ressource/Ressource");
  if (!eleve) return false;
  Chaine jetonEleve;
  eleve.LireAttribut(u"N", jetonEleve);
  const IXMLNode periode =
      eleve.SelectionnerNoeud(u"Onglet[@G=\"" + IntToStr(kOngletBulletin) + u"\"]/Periode");
  if (jetonEleve.empty() || !periode) return false;
  Chaine jetonPeriode;
  Chaine genrePeriode;
  periode.LireAttribut(u"N", jetonPeriode);
  periode.LireAttribut(u"G", genrePeriode);
  ASession.Bulletin = u"<PageBulletins><_Signature_><Onglet G=\"" + IntToStr(kOngletBulletin) +
                      u"\"/></_Signature_><Eleve N=\"" + jetonEleve + u"\" G=\"4\"/><Periode N=\"" + jetonPeriode +
                      u"\" G=\"" + genrePeriode + u"\"/></PageBulletins>";
  ASession.EmploiDuTemps = u"<PageEmploiDuTemps><_Signature_><Onglet G=\"" + IntToStr(kOngletEmploiDuTemps) +
                           u"\"/></_Signature_><Ressource G=\"4\" N=\"" + jetonEleve +
                           u"\"/><NumeroSemaine T=\"1\">" + IntToStr(ASemaine) +
                           u"</NumeroSemaine></PageEmploiDuTemps>";
  return true;
}

// What a page answer must hold for the call to count as answered: its
// root, and the report card's services or the timetable's courses.
std::string VerifierPage(const TAppel& AAppel, bool ABulletin) {
  if (!AAppel.Echec.empty()) return AAppel.Echec;
  const ChaineVue racine = ABulletin ? u"<PageBulletinsReponse>" : u"<PageEmploiDuTempsReponse>";
  const ChaineVue contenu = ABulletin ? u"<ListeServices>" : u"<Cours ";
  // The root comes after the XML declaration and its line end.
  ChaineVue corps = AAppel.Corps;
  if (corps.substr(0, 5) == u"<?xml") {
    const size_t fin = corps.find(u"?>");
    corps.remove_prefix(fin == ChaineVue::npos ? corps.size() : fin + 2);
  }
  while (!corps.empty() && (corps.front() == u'\r' || corps.front() == u'\n')) corps.remove_prefix(1);
  if (corps.substr(0, racine.size()) != racine || corps.find(contenu) == ChaineVue::npos)
    return "page sans contenu : " + VersUtf8(ChaineVue(AAppel.Corps).substr(0, 160));
  return std::string();
}

double Centile(std::vector<float>& ADurees, double ARang) {
  if (ADurees.empty()) return 0;
  const size_t rang = std::min(ADurees.size() - 1, static_cast<size_t>(ARang / 100.0 * (ADurees.size() - 1) + 0.5));
  std::nth_element(ADurees.begin(), ADurees.begin() + static_cast<std::ptrdiff_t>(rang), ADurees.end());
  return ADurees[rang] / 1000.0;
}

int Executer(const TOptions& AOptions) {
  const std::vector<TCompte> comptes = ComptesEleves(AOptions.Base);
  if (comptes.empty()) {
    std::fprintf(stderr, "aucun élève avec un login dans %s\n", AOptions.Base.c_str());
    return 1;
  }
  // The pupils spread over the whole school, so that the sessions read
  // many classes; one whose report card lists no period is passed over.
  const size_t pas = std::max<size_t>(1, comptes.size() / AOptions.Sessions);
  std::vector<size_t> ordre;
  for (size_t decalage = 0; decalage < pas; ++decalage)
    for (size_t rang = decalage; rang < comptes.size(); rang += pas) ordre.push_back(rang);
  std::vector<TSession> sessions;
  for (size_t essai = 0; essai < ordre.size() && sessions.size() < AOptions.Sessions; ++essai) {
    const TCompte& compte = comptes[ordre[essai]];
    TSession session;
    session.Navigateur = std::make_unique<TNavigateurReseau>(
        "127.0.0." + std::to_string(2 + sessions.size()), AOptions.Port, kEspaceEleves);
    std::string echec;
    const Chaine authentification = session.Navigateur->Connecter(compte.Login, compte.MotDePasse, echec);
    if (authentification.empty()) {
      std::fprintf(stderr, "connexion de %s depuis %s : %s\n", VersUtf8(compte.Login).c_str(),
                   session.Navigateur->Adresse().c_str(), echec.c_str());
      return 1;
    }
    if (!PreparerRequetes(authentification, AOptions.Semaine, session)) continue;
    // A report card not yet published at the program's date answers its
    // message only: that pupil is passed over.
    const TAppel bulletin = session.Navigateur->Appeler(u"PageBulletins", session.Bulletin);
    if (bulletin.Echec.empty() && bulletin.Corps.find(u"<Message ") != Chaine::npos) continue;
    std::string erreur = VerifierPage(bulletin, true);
    if (erreur.empty())
      erreur = VerifierPage(session.Navigateur->Appeler(u"PageEmploiDuTemps", session.EmploiDuTemps), false);
    if (!erreur.empty()) {
      std::fprintf(stderr, "pages de %s : %s\n", VersUtf8(compte.Login).c_str(), erreur.c_str());
      return 1;
    }
    sessions.push_back(std::move(session));
  }
  if (sessions.size() < AOptions.Sessions) {
    std::fprintf(stderr, "%zu élèves seulement ont un bulletin publié\n", sessions.size());
    return 1;
  }

  using Horloge = std::chrono::steady_clock;
  const Horloge::time_point depart = Horloge::now();
  const Horloge::time_point debutMesure =
      depart + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(AOptions.Chauffe));
  const Horloge::time_point fin =
      debutMesure + std::chrono::duration_cast<Horloge::duration>(std::chrono::duration<double>(AOptions.Duree));
  double processeurAvant = 0;
  std::vector<std::thread> fils;
  for (TSession& session : sessions) {
    fils.emplace_back([&session, debutMesure, fin]() {
      session.Durees.reserve(1 << 16);
      bool bulletin = true;
      for (Horloge::time_point avant = Horloge::now(); avant < fin; avant = Horloge::now()) {
        const TAppel appel = session.Navigateur->Appeler(bulletin ? u"PageBulletins" : u"PageEmploiDuTemps",
                                                         bulletin ? session.Bulletin : session.EmploiDuTemps);
        const Horloge::time_point apres = Horloge::now();
        const std::string erreur = VerifierPage(appel, bulletin);
        bulletin = !bulletin;
        if (avant < debutMesure || apres > fin) continue;
        session.Durees.push_back(std::chrono::duration<float, std::micro>(apres - avant).count());
        if (!erreur.empty() && session.Erreurs++ == 0) session.PremiereErreur = erreur;
      }
    });
  }
  // The line that tells the script the measured window opens (it starts
  // the profiler then).
  std::this_thread::sleep_until(debutMesure);
  if (AOptions.Pid > 0) processeurAvant = TempsProcesseur(AOptions.Pid);
  std::printf("MESURE\n");
  std::fflush(stdout);
  double processeurApres = 0;
  if (AOptions.Pid > 0) {
    std::this_thread::sleep_until(fin);
    processeurApres = TempsProcesseur(AOptions.Pid);
  }
  for (std::thread& f : fils) f.join();

  std::vector<float> durees;
  uint64_t erreurs = 0;
  std::string premiereErreur;
  for (TSession& session : sessions) {
    durees.insert(durees.end(), session.Durees.begin(), session.Durees.end());
    erreurs += session.Erreurs;
    if (premiereErreur.empty()) premiereErreur = session.PremiereErreur;
  }
  const size_t requetes = durees.size();
  std::printf("sessions %u requetes %zu requetes/s %.0f p50 %.2f ms p99 %.2f ms erreurs %llu", AOptions.Sessions,
              requetes, static_cast<double>(requetes) / AOptions.Duree, Centile(durees, 50), Centile(durees, 99),
              static_cast<unsigned long long>(erreurs));
  if (AOptions.Pid > 0 && requetes > 0)
    std::printf(" processeur %.0f us/requete", (processeurApres - processeurAvant) * 1e6 / static_cast<double>(requetes));
  std::printf("\n");
  if (!premiereErreur.empty()) std::fprintf(stderr, "première erreur : %s\n", premiereErreur.c_str());
  return 0;
}

}  // namespace
}  // namespace ChargeSessions

int main(int argc, char** argv) {
  const ChargeSessions::TOptions options = ChargeSessions::LireOptions(argc, argv);
  try {
    return ChargeSessions::Executer(options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "ERREUR %s\n", e.what());
    return 1;
  }
}
