// ServeurHttpRappelEssai [options]: the sign-on callback listener with a test
// server on each prefix, run by the program's idle pass, for the tests that
// drive it from outside (curl, raw sockets, wrk). It prints "PRET <port>"
// once its prefixes listen, or "ERREUR <message>" (CR and LF written \r and
// \n) when the idle pass raises the listener's failure, and stops cleanly on
// SIGTERM or SIGINT. Options:
//   --prefixe P          a server on prefix P (repeatable)
//   --port N             with N = 0, one server on http://127.0.0.1:<a free port>/
//   --traces             the listener's traces on standard error ("TRACE <line>")
//   --donnees DOSSIER    the data root (certificate store and bindings)
//   --delai-entete S, --delai-corps S, --delai-maintien S, --connexions-max N,
//   --corps-max N: the limits
// Every call is reported on standard error: "APPEL VerifierEntetes <id>",
// "APPEL TraiterRequete <id> <body size>".
// What the server does, by the path under its prefix: ".../refuser"
// answers 401 from VerifierEntetes; ".../erreur" raises "a<b&c" (or the
// query's "message="); ".../fermer" closes after the answer; ".../entete"
// sets a Location holding CR LF; ".../accents" sets a Cache-Control "é";
// "/bonjour", "/kio", "/champs" answer as ServeurHttpEssai does and "/nulle"
// is answered 404 from VerifierEntetes; any other
// path describes the request (prefix, method, path, query, body size and
// byte sum, head buffer size, body buffer size).

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "foundation/ClasseFinalisable.h"
#include "foundation/DictionnaireExtensions.h"
#include "foundation/InformationApplication.h"
#include "foundation/Repertoire.h"
#include "foundation/Trace.h"
#include "http/ServeurHttp.h"
#include "platform/ApplicationPlateforme.h"
#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/SignauxArret.h"
#include "platform/tests/PortLibreEssai.h"
#include "shell/OptionsLibrairies.h"

namespace {

// Each trace line on standard error.
class TTraceurConsole : public TCustomTraceur {
 public:
  using TCustomTraceur::TracerChaine;
  Chaine TracerChaine(const Chaine& AChaine) override {
    std::fprintf(stderr, "TRACE %s\n", VersUtf8(AChaine).c_str());
    return AChaine;
  }
};

std::string Echappe(const std::string& ATexte) {
  std::string resultat;
  for (const char c : ATexte) {
    if (c == '\r')
      resultat += "\\r";
    else if (c == '\n')
      resultat += "\\n";
    else
      resultat += c;
  }
  return resultat;
}

// A field of a query or URL-encoded body ("x=12&y=3"): the value of ANom.
std::string Champ(const std::string& ATexte, const std::string& ANom) {
  size_t debut = 0;
  while (debut <= ATexte.size()) {
    size_t fin = ATexte.find('&', debut);
    if (fin == std::string::npos) fin = ATexte.size();
    const std::string paire = ATexte.substr(debut, fin - debut);
    const size_t egal = paire.find('=');
    if (paire.substr(0, egal) == ANom) return egal == std::string::npos ? std::string() : paire.substr(egal + 1);
    debut = fin + 1;
  }
  return std::string();
}

// "%XX" as the byte of that code, "+" as a blank.
std::string Decoder(const std::string& ATexte) {
  std::string resultat;
  for (size_t i = 0; i < ATexte.size(); ++i) {
    if (ATexte[i] == '%' && i + 2 < ATexte.size() + 0 && std::isxdigit(static_cast<unsigned char>(ATexte[i + 1])) &&
        std::isxdigit(static_cast<unsigned char>(ATexte[i + 2]))) {
      resultat += static_cast<char>(std::stoi(ATexte.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      resultat += ATexte[i] == '+' ? ' ' : ATexte[i];
    }
  }
  return resultat;
}

std::string TexteKio() {
  std::string texte;
  for (int i = 0; i < 64; ++i) texte += "0123456789abcdef";
  return texte;
}

class TServeurHttpEssai : public TServeurHttp {
 public:
  explicit TServeurHttpEssai(const Chaine& APrefixe, TCustomTraceur* ATraceur) : TServeurHttp(APrefixe, ATraceur) {}

  void VerifierEntetes(TEchangeServeurHttp& AEchange) override {
    std::fprintf(stderr, "APPEL VerifierEntetes %llu\n", static_cast<unsigned long long>(AEchange.GetRequestId()));
    if (Chemin(AEchange).ends_with("/refuser")) {
      AEchange.SetStatutReponse(401, u"Unauthorized");
      AEchange.SetCorpsReponse("refus", u"text/plain");
    } else if (Chemin(AEchange) == "/nulle") {
      AEchange.SetStatutReponse(404, u"Not Found");
      AEchange.SetCorpsReponse("introuvable", u"text/plain");
    }
  }

  void TraiterRequete(TEchangeServeurHttp& AEchange) override {
    const TypeRequeteHttpV1& requete = *AEchange.GetPtrHttpRequestV1();
    const std::vector<uint8_t>& corps = AEchange.CorpsRequete();
    std::fprintf(stderr, "APPEL TraiterRequete %llu %zu\n", static_cast<unsigned long long>(requete.RequestId),
                 corps.size());
    const std::string chemin = Chemin(AEchange);
    const std::string requeteTexte = VersUtf8(requete.ChaineRequete);
    if (chemin.ends_with("/erreur")) {
      const std::string message =
          Decoder(Champ(requeteTexte.empty() ? std::string() : requeteTexte.substr(1), "message"));
      throw Exception(message.empty() ? Chaine(u"a<b&c") : DepuisUtf8(message));
    }
    AEchange.SetStatutReponse(200, u"OK");
    if (chemin.ends_with("/fermer")) AEchange.FDemanderDeconnexion = true;
    if (chemin.ends_with("/entete")) AEchange.SetEnteteReponse(HttpHeaderLocation, u"/ailleurs\r\nSet-Cookie: forge=1");
    if (chemin.ends_with("/accents")) AEchange.SetEnteteReponse(HttpHeaderCacheControl, u"é𝄞x");
    if (chemin == "/bonjour") {
      AEchange.SetCorpsReponse("hello hello hello", u"text/plain");
      return;
    }
    if (chemin == "/kio") {
      AEchange.SetCorpsReponse(TexteKio(), u"text/plain");
      return;
    }
    if (chemin == "/champs") {
      const std::string corpsTexte(corps.begin(), corps.end());
      std::string texte;
      for (const char* nom : {"x", "y"}) {
        std::string valeur = Champ(requeteTexte.empty() ? std::string() : requeteTexte.substr(1), nom);
        if (valeur.empty()) valeur = Champ(corpsTexte, nom);
        texte += std::string(nom) + "=[" + valeur + "]\n";
      }
      texte += "corps " + std::to_string(corps.size()) + "\n";
      AEchange.SetCorpsReponse(texte, u"text/plain");
      return;
    }
    uint32_t somme = 0;
    for (const uint8_t octet : corps) somme += octet;
    const std::string texte = "prefixe=" + VersUtf8(PrefixeUrl()) + "\nverbe=" + VersUtf8(requete.Verbe) +
                              "\nchemin=" + chemin + "\nrequete=" + requeteTexte + "\nurl=" +
                              VersUtf8(requete.UrlComplete) + "\ncorps=" + std::to_string(corps.size()) +
                              "\nsomme=" + std::to_string(somme) + "\ntampon-entetes=" +
                              std::to_string(AEchange.BufferEntetes().size()) + "\ntampon-corps=" +
                              std::to_string(AEchange.BufferCorps().size()) + "\nxhtml=" +
                              (AEchange.GetAccepteTypeMimeXhtml() ? "oui" : "non") + "\n";
    AEchange.SetCorpsReponse(texte, u"text/plain; charset=utf-8");
  }

 private:
  static std::string Chemin(TEchangeServeurHttp& AEchange) {
    return VersUtf8(AEchange.GetPtrHttpRequestV1()->CheminAbsolu);
  }
};

int Usage() {
  std::cerr << "usage : ServeurHttpRappelEssai (--prefixe P ... | --port 0) [--traces] [--donnees DOSSIER]\n"
               "        [--delai-entete S] [--delai-corps S] [--delai-maintien S] [--connexions-max N] [--corps-max N]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<Chaine> prefixes;
  TypeLimitesServeurHttp limites = LimitesEcouteServeurHttp();
  bool traces = false;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    auto valeur = [&]() -> std::string { return i + 1 < argc ? argv[++i] : std::string(); };
    auto nombre = [&]() { return std::atoll(valeur().c_str()); };
    if (argument == "--prefixe") prefixes.push_back(DepuisUtf8(valeur()));
    else if (argument == "--port" && nombre() == 0)
      prefixes.push_back(u"http://127.0.0.1:" + IntToStr(PortLibreEssai()) + u"/");
    else if (argument == "--traces") traces = true;
    else if (argument == "--donnees") TDirectory::FixerRacineDonnees(DepuisUtf8(valeur()));
    else if (argument == "--delai-entete") limites.DelaiEntete = static_cast<int32_t>(nombre());
    else if (argument == "--delai-corps") limites.DelaiCorps = static_cast<int32_t>(nombre());
    else if (argument == "--delai-maintien") limites.DelaiMaintien = static_cast<int32_t>(nombre());
    else if (argument == "--connexions-max") limites.NombreMaxConnexions = static_cast<int32_t>(nombre());
    else if (argument == "--corps-max") limites.TailleMaxCorps = nombre();
    else return Usage();
  }
  if (prefixes.empty()) return Usage();

  TSingletonDictionnaireExtensions::AjouterExtension(
      IInformationApplication::IID,
      IPtr<IInterface>(new TInformationApplicationJV(u"VIRAMEL", 4, u"VIRAMEL  .net", u"RUROVERA")));
  GOptionsLibrairies.serveurhttp.TracesThreadEcoute = traces;
  TTraceurConsole traceur;
  int code = 0;
  {
    std::vector<std::unique_ptr<TServeurHttpEssai, void (*)(TServeurHttpEssai*)>> serveurs;
    for (const Chaine& prefixe : prefixes) {
      serveurs.emplace_back(new TServeurHttpEssai(prefixe, &traceur), [](TServeurHttpEssai* AServeur) { delete AServeur; });
      serveurs.back()->Limites = limites;
    }
    bool arret = false;
    bool pret = false;
    TSurveillanceSignauxArret signaux([&arret]() { arret = true; });
    ApplicationPlateforme::SetOnIdle([](bool&) { TServicesApplication::Invoquer(TServicesApplication::S_OnIdle); });
    while (!arret) {
      try {
        ApplicationPlateforme::HandleMessage();
      } catch (const std::exception& e) {
        std::printf("ERREUR %s\n", Echappe(e.what()).c_str());
        std::fflush(stdout);
        code = 1;
        break;
      }
      if (!pret) {
        bool tous = true;
        for (const auto& serveur : serveurs) tous = tous && serveur->PortEcoute() != 0;
        if (tous) {
          pret = true;
          std::printf("PRET %u\n", static_cast<unsigned>(serveurs.front()->PortEcoute()));
          std::fflush(stdout);
        }
      }
    }
    ApplicationPlateforme::SetOnIdle(nullptr);
  }
  ExecuterFinalisations();
  return code;
}
