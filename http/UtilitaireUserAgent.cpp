#include "http/UtilitaireUserAgent.h"

#include <iterator>

#include "http/RessourcesServeurHttp.h"
#include "platform/Chaines.h"
#include "platform/Conversions.h"
#include "platform/ParametresFormat.h"

namespace {

// 1-based position of ACle in AUserAgent, 0 when absent.
int PositionUA(const Chaine& AUserAgent, ChaineVue ACle) {
  const size_t position = AUserAgent.find(ACle);
  return position == Chaine::npos ? 0 : static_cast<int>(position) + 1;
}

bool ContientUA(const Chaine& AUserAgent, ChaineVue ACle) { return AUserAgent.find(ACle) != Chaine::npos; }

// The number written from the 1-based position ADepart: digits and at most
// one separator ("." or ","), up to the second separator or any other
// character; 0 when it does not read.
double LireVersionUA(const Chaine& ATexte, int ADepart) {
  Chaine nombre;
  bool separateurVu = false;
  for (int i = ADepart < 1 ? 1 : ADepart; i <= static_cast<int>(ATexte.size()); ++i) {
    const Char c = ATexte[static_cast<size_t>(i - 1)];
    if (c >= u'0' && c <= u'9') {
      nombre += c;
    } else if (c == u'.' || c == u',') {
      if (separateurVu) break;
      separateurVu = true;
      nombre += FormatSettings().DecimalSeparator;
    } else {
      break;
    }
  }
  double valeur = 0;
  if (!TryStrToFloat(nombre, valeur, FormatSettings())) return 0;
  return valeur;
}

}  // namespace

TypeUserAgent TUtilitaireUserAgent::GetUserAgent(const Chaine& AUserAgent) {
  TypeUserAgent resultat;
  resultat.UserAgentString = AUserAgent;
  const Chaine u = LowerCase(AUserAgent);
  auto contient = [&u](ChaineVue ACle) { return ContientUA(u, ACle); };
  auto apres = [&u](ChaineVue ACle) { return PositionUA(u, ACle) + static_cast<int>(ACle.size()); };

  const bool gecko = contient(u"gecko") && !contient(u"safari");
  const bool chrome = contient(u"chrome/");
  const bool fennec = contient(u"fennec/");
  const bool safari = !chrome && contient(u"safari");
  const bool konqueror = contient(u"konqueror");
  const bool omniweb = contient(u"omniweb");
  const bool opera = contient(u"opera");
  const bool icab = contient(u"icab");
  const bool msie = contient(u"msie") && !opera && !contient(u"webtv");
  const bool classique = gecko && static_cast<int>(u.size()) == PositionUA(u, u"gecko/") + 13;
  const bool netscape =
      (gecko && contient(u"netscape")) ||
      (!gecko && contient(u"mozilla") && !opera && !safari && !chrome && !contient(u"spoofer") &&
       !contient(u"compatible") && !contient(u"webtv") && !contient(u"hotjava "));
  const bool camino = gecko && contient(u"camino/");
  const bool firefox = gecko && !camino && contient(u"firefox/");
  const bool iceweasel = gecko && contient(u"iceweasel/");
  const bool namoroka = gecko && contient(u"namoroka/");
  const bool seamonkey = gecko && contient(u"seamonkey/");
  const bool shiretoko = gecko && contient(u"shiretoko/");
  const bool bonecho = gecko && contient(u"bonecho/");
  const bool windows = contient(u"win") && (contient(u"windows") || contient(u"9x") || contient(u"95") ||
                                            contient(u"98") || contient(u"nt") || contient(u"win32") ||
                                            contient(u"32bit") || contient(u"xp"));
  const bool unixFlag = contient(u"unix") || contient(u"sunos") || contient(u"bsd") || contient(u"x11");
  const bool android = contient(u"android");
  const bool linux = !android && contient(u"linux");

  double version = 0;
  if (gecko && !classique && !firefox) {
    const Chaine partie = Copy(u, PositionUA(u, u"gecko/") + 6, static_cast<int>(u.size()) + 1);
    version = LireVersionUA(partie, PositionUA(partie, u"/") + 1);
  } else if (chrome) {
    version = LireVersionUA(u, apres(u"chrome/"));
  } else if (fennec) {
    version = LireVersionUA(u, apres(u"fennec/"));
  } else if (firefox) {
    version = LireVersionUA(u, apres(u"firefox/"));
  } else if (namoroka) {
    version = LireVersionUA(u, apres(u"namoroka/"));
  } else if (seamonkey) {
    version = LireVersionUA(u, apres(u"seamonkey/"));
  } else if (shiretoko) {
    version = LireVersionUA(u, apres(u"shiretoko/"));
  } else if (iceweasel) {
    version = LireVersionUA(u, apres(u"iceweasel/"));
  } else if (bonecho) {
    version = LireVersionUA(u, apres(u"bonecho/"));
  } else if (classique) {
    version = LireVersionUA(u, apres(u"rv:"));
  } else if (msie) {
    version = LireVersionUA(u, apres(u"msie "));
  } else if (konqueror) {
    version = LireVersionUA(u, apres(u"konqueror/"));
  } else if (safari) {
    version = LireVersionUA(u, apres(u"version/"));
  } else if (omniweb) {
    version = LireVersionUA(u, apres(u"omniweb/"));
  } else if (!opera) {
    version = icab ? LireVersionUA(u, apres(u"icab") + 1) : 0;
  } else {
    version = LireVersionUA(u, apres(u"opera") + 1);
  }
  resultat.VersionNavigateur = version;

  using N = TypeGenreNomNavigateur;
  if (safari) resultat.NomNavigateur = N::Safari;
  else if (msie) resultat.NomNavigateur = N::Explorer;
  else if (classique) resultat.NomNavigateur = N::Mozilla;
  else if (netscape) resultat.NomNavigateur = N::Netscape;
  else if (firefox || bonecho || namoroka || seamonkey || shiretoko) resultat.NomNavigateur = N::Firefox;
  else if (iceweasel) resultat.NomNavigateur = N::Iceweasel;
  else if (camino) resultat.NomNavigateur = N::Camino;
  else if (chrome) resultat.NomNavigateur = N::Chrome;
  else if (fennec) resultat.NomNavigateur = N::Fennec;
  else resultat.NomNavigateur = opera ? N::Opera : N::NavigateurInconnu;

  using S = TypeGenreNomSysteme;
  if (windows) {
    resultat.NomSysteme = S::Windows;
  } else if (!contient(u"mac") && !android) {
    resultat.NomSysteme = linux ? S::Linux : unixFlag ? S::Unix : S::SystemeInconnu;
  } else {
    resultat.NomSysteme = contient(u"mac") ? S::Mac : S::Android;
  }

  if (resultat.NomSysteme == S::Windows) {
    static constexpr struct {
      const char16_t* Cle;
      const char16_t* Version;
    } kVersionsWindows[] = {{u"nt 6.1", u"Seven"}, {u"nt 6.0", u"Vista"},     {u"nt 5.2", u"2003"},
                            {u"nt 5.1", u"XP"},    {u"nt 5.01", u"2000 SP1"}, {u"nt 5.0", u"2000"},
                            {u"9x", u"Millennium"}, {u"98", u"98"}};
    for (const auto& cas : kVersionsWindows)
      if (contient(cas.Cle)) {
        resultat.VersionSysteme = cas.Version;
        break;
      }
  }
  return resultat;
}

Chaine TUtilitaireUserAgent::GetNomNavigateur(TypeGenreNomNavigateur ANavigateur) {
  static constexpr const char16_t* kNoms[] = {u"",        u"Internet Explorer", u"Netscape", u"Mozilla", u"Firefox",
                                              u"Iceweasel", u"Safari",          u"Konqueror", u"Omniweb", u"Opera",
                                              u"Icab",    u"Aol",               u"Camino",   u"Chrome",  u"Fennec"};
  const auto indice = static_cast<size_t>(ANavigateur);
  return indice < std::size(kNoms) ? Chaine(kNoms[indice]) : Chaine();
}

Chaine TUtilitaireUserAgent::GetNomSysteme(TypeGenreNomSysteme ASysteme) {
  switch (ASysteme) {
    case TypeGenreNomSysteme::Windows: return u"Windows";
    case TypeGenreNomSysteme::Mac: return u"Macintosh";
    case TypeGenreNomSysteme::Unix: return u"Unix";
    case TypeGenreNomSysteme::Linux: return u"Linux";
    case TypeGenreNomSysteme::Android: return u"Android";
    case TypeGenreNomSysteme::SystemeInconnu: break;
  }
  return LoadResString(rsHttpSystemeInconnu);
}

Chaine TUtilitaireUserAgent::GetNavigateur(const TypeUserAgent& AUserAgent) {
  Chaine resultat = GetNomNavigateur(AUserAgent.NomNavigateur);
  if (!resultat.empty() && AUserAgent.VersionNavigateur > 0)
    resultat += u" " + FloatToStr(AUserAgent.VersionNavigateur, FormatSettings());
  return resultat;
}

Chaine TUtilitaireUserAgent::GetSysteme(const TypeUserAgent& AUserAgent) {
  return GetNomSysteme(AUserAgent.NomSysteme) + u" " + AUserAgent.VersionSysteme;
}
