#include "tools/generateur-services/Generateur.h"

#include <algorithm>
#include <cctype>
#include <functional>
#include <set>
#include <sstream>

namespace GenerateurServices {

namespace {

struct TParametre {
  std::string Drapeau;  // "", "const", "var", "out"
  std::string Nom;
  std::string Type;
  bool Ouvert = false;
};

struct TTraduction {
  std::string Chemin;
  std::string Genre;  // "numero", "article", "numero-genre"
  std::string ParametreGenre;
  std::vector<std::string> Tables;  // "nil" for none
};

// The body the generator gives a method in its implementation's class, when
// the method does nothing of its own: "corps champ TypeX.Champ" (one field of
// the row written, the row's modifiability checked), "corps
// champ-sans-controle TypeX.Champ" (the same without that check), "corps
// tableau Operation suppression|modification|creation succes|sans-succes"
// (the array form of the single operation, on each number of the array with
// the method's other parameters, through the framework's array loop).
struct TCorps {
  std::string Genre;  // "", "champ", "champ-sans-controle", "tableau"
  std::string Enregistrement;  // champ: the record type
  std::string Champ;           // champ: its field
  std::string Operation;       // tableau: the single operation
  std::string GenreTableau;    // tableau: "Suppression", "Modification", "Creation"
  std::string Comptage;        // tableau: "Succes", "SansSucces"
};

struct TMethode {
  int Slot = 0;
  std::string Nom;
  std::vector<TParametre> Parametres;
  std::string Resultat;
  int Options = 0;
  // Declared "overload": one of several methods of one name (C++ overloads;
  // the n-th of that name in the declaration is the n-th in the peer's table).
  bool Surcharge = false;
  std::vector<TTraduction> Traductions;
  // Taken from the base interface: declared (and given its default body)
  // there, only stubbed and dispatched here.
  bool Herite = false;
  TCorps Corps;
};

struct TInterface {
  std::string Nom;
  std::string Guid;
  bool Partiel = false;
  // The interface whose methods come first ("base I..."): this one derives
  // from it and its own slots follow the base's.
  std::string Base;
  // The slot of its first own method: the base's method count.
  int Debut = 0;
  std::string Unite;
  // The class that implements the service locally ("implementation
  // TServiceX"): the generated bodies are its members.
  std::string Implementation;
  std::vector<std::string> Uses;
  // Every operation of the service in slot order, when the declaration
  // names them (a partial one declares only some of their signatures).
  std::vector<std::string> Operations;
  std::vector<TMethode> Methodes;
  // "JourFerie" for IServiceJourFerie.
  std::string Court() const { return Nom.substr(8); }
};

struct TTypeConnu {
  const char* Nom;
  const char* Cpp;
  const char* TypeInfo;
  bool Scalaire;
};

const TTypeConnu cTypesConnus[] = {
    {"Cardinal", "uint32_t", "&TypeInfo_Cardinal", true},
    {"Integer", "int32_t", "&TypeInfo_Integer", true},
    {"Byte", "uint8_t", "&TypeInfo_Byte", true},
    {"Word", "uint16_t", "&TypeInfo_Word", true},
    {"Boolean", "bool", "&TypeInfo_Boolean", true},
    {"TDateTime", "TDateTime", "&TypeInfo_TDateTime", true},
    {"Single", "float", "&TypeInfo_Single", true},
    {"Double", "double", "&TypeInfo_Double", true},
    {"Int64", "int64_t", "&TypeInfo_Int64", true},
    {"string", "Chaine", "&TypeInfo_String", false},
    {"TGUID", "TGUID", "&TypeInfo_TGUID", false},
    {"IResultat", "IPtr<IResultat>", "&TypeInfo_IResultat", false},
    // An object of any serialisable class, which travels with its class name.
    {"TObject", "TObject*", "&TypeInfo_TObject", true},
    // Streams travel as objects too.
    {"TStream", "TStream*", "&TypeInfo_TStream", true},
    {"TFluxSerialisable", "TFluxSerialisable*", "&TypeInfo_TFluxSerialisable", true},
};

// A type named with its unit ("Type_Arrondi.TypeArrondi", as Pascal names a
// type that another unit's type of the same name would hide) is the type of
// that C++ namespace, its type information beside it.
std::string Cpp(const std::string& AType) {
  for (const TTypeConnu& t : cTypesConnus)
    if (AType == t.Nom) return t.Cpp;
  const size_t point = AType.find('.');
  if (point != std::string::npos) return AType.substr(0, point) + "::" + AType.substr(point + 1);
  return AType;
}

std::string TypeInfo(const std::string& AType) {
  for (const TTypeConnu& t : cTypesConnus)
    if (AType == t.Nom) return t.TypeInfo;
  const size_t point = AType.find('.');
  if (point != std::string::npos) return "&" + AType.substr(0, point) + "::TypeInfo_" + AType.substr(point + 1);
  return "&TypeInfo_" + AType;
}

bool Scalaire(const std::string& AType) {
  for (const TTypeConnu& t : cTypesConnus)
    if (AType == t.Nom) return t.Scalaire;
  return false;
}

bool Connu(const std::string& AType) {
  for (const TTypeConnu& t : cTypesConnus)
    if (AType == t.Nom) return true;
  return false;
}

std::string Rogner(const std::string& ATexte) {
  size_t debut = 0;
  size_t fin = ATexte.size();
  while (debut < fin && std::isspace(static_cast<unsigned char>(ATexte[debut]))) ++debut;
  while (fin > debut && std::isspace(static_cast<unsigned char>(ATexte[fin - 1]))) --fin;
  return ATexte.substr(debut, fin - debut);
}

std::vector<std::string> Decouper(const std::string& ATexte, char ASeparateur) {
  std::vector<std::string> parties;
  std::string partie;
  for (char c : ATexte) {
    if (c == ASeparateur) {
      parties.push_back(Rogner(partie));
      partie.clear();
    } else {
      partie += c;
    }
  }
  if (!Rogner(partie).empty() || !parties.empty()) parties.push_back(Rogner(partie));
  return parties;
}

bool Identifiant(const std::string& ATexte) {
  if (ATexte.empty() || !(std::isalpha(static_cast<unsigned char>(ATexte[0])) || ATexte[0] == '_')) return false;
  return std::all_of(ATexte.begin(), ATexte.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A type's name, alone or after its unit's ("Unite.Type").
bool NomDeType(const std::string& ATexte) {
  const size_t point = ATexte.find('.');
  if (point == std::string::npos) return Identifiant(ATexte);
  return Identifiant(ATexte.substr(0, point)) && Identifiant(ATexte.substr(point + 1));
}

bool GuidValide(const std::string& AGuid) {
  if (AGuid.size() != 38 || AGuid.front() != '{' || AGuid.back() != '}') return false;
  for (size_t i = 1; i < 37; ++i) {
    const bool tiret = i == 9 || i == 14 || i == 19 || i == 24;
    if (tiret ? AGuid[i] != '-' : !std::isxdigit(static_cast<unsigned char>(AGuid[i]))) return false;
  }
  return true;
}

class TLecteur {
 public:
  TLecteur(const std::string& AFichier, const std::string& ATexte) : FFichier(AFichier), FTexte(ATexte) {}

  std::vector<TInterface> Lire() {
    std::istringstream flux(FTexte);
    std::string ligne;
    while (std::getline(flux, ligne)) {
      ++FLigne;
      const size_t diese = ligne.find('#');
      if (diese != std::string::npos) ligne.erase(diese);
      ligne = Rogner(ligne);
      if (ligne.empty()) continue;
      if (ligne.rfind("interface ", 0) == 0) {
        LireInterface(ligne);
      } else if (ligne.rfind("uses ", 0) == 0) {
        Courante().Uses.push_back(LireUses(ligne.substr(5)));
      } else if (ligne.rfind("implementation ", 0) == 0) {
        LireImplementation(ligne.substr(15));
      } else if (ligne.rfind("corps ", 0) == 0) {
        LireCorps(ligne.substr(6));
      } else if (ligne.rfind("operations ", 0) == 0) {
        LireOperations(ligne.substr(11));
      } else if (std::isdigit(static_cast<unsigned char>(ligne[0]))) {
        LireMethode(ligne);
      } else {
        LireTraduction(ligne);
      }
    }
    for (const TInterface& i : FInterfaces) {
      if (i.Methodes.empty() && !i.Partiel) Erreur("l'interface " + i.Nom + " n'a pas de méthode");
      VerifierOperations(i);
    }
    return FInterfaces;
  }

 private:
  [[noreturn]] void Erreur(const std::string& AMessage) const {
    throw EErreurDeclaration(FFichier + ".svc:" + std::to_string(FLigne) + ": " + AMessage);
  }

  TInterface& Courante() {
    if (FInterfaces.empty()) Erreur("une déclaration avant toute interface");
    return FInterfaces.back();
  }

  void LireInterface(const std::string& ALigne) {
    std::istringstream mots(ALigne.substr(10));
    TInterface interface;
    mots >> interface.Nom >> interface.Guid;
    if (interface.Nom.rfind("IService", 0) != 0 || interface.Nom.size() <= 8 || !Identifiant(interface.Nom))
      Erreur("nom d'interface incorrect : " + interface.Nom);
    if (!GuidValide(interface.Guid)) Erreur("GUID incorrect : " + interface.Guid);
    std::transform(interface.Guid.begin(), interface.Guid.end(), interface.Guid.begin(),
                   [](char c) { return static_cast<char>(std::toupper(static_cast<unsigned char>(c))); });
    std::string mot;
    while (mots >> mot) {
      if (mot == "partiel") {
        interface.Partiel = true;
      } else if (mot == "base") {
        if (!(mots >> interface.Base) || interface.Base.rfind("IService", 0) != 0 || !Identifiant(interface.Base))
          Erreur("interface de base attendue après base");
      } else {
        Erreur("mot inattendu : " + mot);
      }
    }
    if (interface.Partiel && !interface.Base.empty()) Erreur("une interface dérivée se déclare entière");
    for (const TInterface& autre : FInterfaces)
      if (autre.Nom == interface.Nom || autre.Guid == interface.Guid)
        Erreur("interface déclarée deux fois : " + interface.Nom);
    interface.Unite = FFichier;
    FInterfaces.push_back(interface);
  }

  // "operations A, B, C": may run over several lines, each adding names.
  void LireOperations(const std::string& ATexte) {
    TInterface& interface = Courante();
    if (!interface.Methodes.empty()) Erreur("les opérations se déclarent avant les méthodes");
    std::vector<std::string> noms = Decouper(ATexte, ',');
    // A line that goes on below ends with a comma.
    if (!noms.empty() && noms.back().empty()) noms.pop_back();
    for (const std::string& nom : noms) {
      if (!Identifiant(nom)) Erreur("nom d'opération incorrect : " + nom);
      interface.Operations.push_back(nom);
    }
  }

  // The declared methods are operations of the list, in its order.
  void VerifierOperations(const TInterface& AInterface) const {
    if (AInterface.Operations.empty()) return;
    // A remote call finds the n-th method of a name at the n-th operation of
    // that name: the declaration may not skip one of several of one name.
    size_t suivante = 0;
    for (size_t k = 0; k < AInterface.Methodes.size(); ++k) {
      const TMethode& m = AInterface.Methodes[k];
      const auto rang =
          std::count_if(AInterface.Methodes.begin(), AInterface.Methodes.begin() + static_cast<std::ptrdiff_t>(k),
                        [&](const TMethode& autre) { return autre.Nom == m.Nom; });
      auto trouvee = AInterface.Operations.begin();
      for (std::ptrdiff_t n = 0;; ++n) {
        trouvee = std::find(trouvee, AInterface.Operations.end(), m.Nom);
        if (n == rang || trouvee == AInterface.Operations.end()) break;
        ++trouvee;
      }
      if (trouvee == AInterface.Operations.end() ||
          trouvee < AInterface.Operations.begin() + static_cast<std::ptrdiff_t>(suivante))
        throw EErreurDeclaration(FFichier + ".svc: " + AInterface.Nom + "." + m.Nom +
                                 " n'est pas une opération de la liste, ou pas à son rang");
      suivante = static_cast<size_t>(trouvee - AInterface.Operations.begin()) + 1;
    }
  }

  std::string LireUses(const std::string& ATexte) {
    const std::string chemin = Rogner(ATexte);
    if (chemin.size() < 3 || chemin.front() != '"' || chemin.back() != '"')
      Erreur("uses attend un chemin entre guillemets");
    return chemin.substr(1, chemin.size() - 2);
  }

  void LireMethode(const std::string& ALigne) {
    TInterface& interface = Courante();
    TMethode methode;
    size_t i = 0;
    while (i < ALigne.size() && std::isdigit(static_cast<unsigned char>(ALigne[i]))) ++i;
    methode.Slot = std::stoi(ALigne.substr(0, i));
    // A derived interface numbers its own methods after the base's, whose
    // count is checked once every declaration is read.
    if (!interface.Base.empty() && interface.Methodes.empty()) interface.Debut = methode.Slot;
    size_t ouvrante = ALigne.find('(', i);
    size_t fermante = ALigne.find(')', i);
    if (ouvrante == std::string::npos && fermante == std::string::npos) {
      // No parameter: the name ends where the result or the options begin.
      ouvrante = ALigne.find_first_of(": ", ALigne.find_first_not_of(' ', i));
      if (ouvrante == std::string::npos) ouvrante = ALigne.size();
      fermante = ouvrante;
    } else if (ouvrante == std::string::npos || fermante == std::string::npos || fermante < ouvrante) {
      Erreur("liste de paramètres mal fermée");
    }
    methode.Nom = Rogner(ALigne.substr(i, ouvrante - i));
    if (!Identifiant(methode.Nom)) Erreur("nom de méthode incorrect : " + methode.Nom);
    const int attendu = interface.Debut + static_cast<int>(interface.Methodes.size());
    if (methode.Slot != attendu)
      Erreur("emplacement " + std::to_string(methode.Slot) + " de " + methode.Nom + " : " + std::to_string(attendu) +
             " attendu");
    const std::string liste = fermante > ouvrante ? ALigne.substr(ouvrante + 1, fermante - ouvrante - 1) : "";
    if (!Rogner(liste).empty())
      for (const std::string& groupe : Decouper(liste, ';')) LireGroupe(groupe, methode);
    std::istringstream reste(fermante < ALigne.size() ? ALigne.substr(fermante + (fermante > ouvrante ? 1 : 0)) : "");
    std::string mot;
    while (reste >> mot) {
      if (mot == ":" || mot.rfind(':', 0) == 0) {
        methode.Resultat = mot.size() > 1 ? mot.substr(1) : "";
        if (methode.Resultat.empty()) reste >> methode.Resultat;
        if (!Identifiant(methode.Resultat)) Erreur("type de résultat incorrect : " + methode.Resultat);
      } else if (mot == "options") {
        if (!(reste >> methode.Options)) Erreur("options sans valeur");
      } else if (mot == "overload") {
        methode.Surcharge = true;
      } else {
        Erreur("mot inattendu : " + mot);
      }
    }
    // Several methods of one name only when each says "overload".
    for (const TMethode& autre : interface.Methodes)
      if (autre.Nom == methode.Nom && !(autre.Surcharge && methode.Surcharge))
        Erreur("méthode déclarée deux fois : " + methode.Nom);
    interface.Methodes.push_back(methode);
  }

  void LireGroupe(const std::string& AGroupe, TMethode& AMethode) {
    const size_t deuxPoints = AGroupe.find(':');
    if (deuxPoints == std::string::npos) Erreur("paramètre sans type : " + AGroupe);
    std::string noms = Rogner(AGroupe.substr(0, deuxPoints));
    std::string type = Rogner(AGroupe.substr(deuxPoints + 1));
    std::string drapeau;
    for (const char* d : {"const ", "var ", "out "})
      if (noms.rfind(d, 0) == 0) {
        drapeau = std::string(d, std::string(d).size() - 1);
        noms = Rogner(noms.substr(drapeau.size()));
      }
    bool ouvert = false;
    if (type.rfind("array of ", 0) == 0) {
      ouvert = true;
      type = Rogner(type.substr(9));
      if (drapeau != "const") Erreur("un tableau ouvert se passe const");
    }
    if (!NomDeType(type)) Erreur("type incorrect : " + type);
    for (const std::string& nom : Decouper(noms, ',')) {
      if (!Identifiant(nom)) Erreur("nom de paramètre incorrect : " + nom);
      for (const TParametre& autre : AMethode.Parametres)
        if (autre.Nom == nom) Erreur("paramètre déclaré deux fois : " + nom);
      AMethode.Parametres.push_back(TParametre{drapeau, nom, type, ouvert});
    }
  }

  void LireImplementation(const std::string& ATexte) {
    TInterface& interface = Courante();
    const std::string classe = Rogner(ATexte);
    if (!Identifiant(classe)) Erreur("classe d'implémentation incorrecte : " + classe);
    if (!interface.Implementation.empty()) Erreur("implémentation déclarée deux fois");
    interface.Implementation = classe;
  }

  void LireCorps(const std::string& ATexte) {
    TInterface& interface = Courante();
    if (interface.Methodes.empty()) Erreur("corps avant toute méthode");
    if (interface.Implementation.empty()) Erreur("corps sans implementation de l'interface");
    TMethode& methode = interface.Methodes.back();
    if (!methode.Corps.Genre.empty()) Erreur("corps déclaré deux fois");
    std::istringstream mots(ATexte);
    TCorps corps;
    mots >> corps.Genre;
    const std::vector<TParametre>& p = methode.Parametres;
    if (corps.Genre == "champ" || corps.Genre == "champ-sans-controle") {
      std::string champ;
      mots >> champ;
      const size_t point = champ.find('.');
      if (point == std::string::npos || !Identifiant(champ.substr(0, point)) || !Identifiant(champ.substr(point + 1)))
        Erreur("champ attendu (TypeX.Champ) : " + champ);
      corps.Enregistrement = champ.substr(0, point);
      corps.Champ = champ.substr(point + 1);
      if (p.size() != 2 || p[0].Type != "Cardinal" || p[0].Ouvert || !p[0].Drapeau.empty() || p[1].Ouvert ||
          p[1].Drapeau == "var" || p[1].Drapeau == "out" || !methode.Resultat.empty())
        Erreur("un corps champ attend (numéro: Cardinal; valeur) sans résultat : " + methode.Nom);
    } else if (corps.Genre == "tableau") {
      std::string genre;
      std::string comptage;
      mots >> corps.Operation >> genre >> comptage;
      if (!Identifiant(corps.Operation)) Erreur("opération attendue : " + corps.Operation);
      if (genre == "suppression") corps.GenreTableau = "Suppression";
      else if (genre == "modification") corps.GenreTableau = "Modification";
      else if (genre == "creation") corps.GenreTableau = "Creation";
      else Erreur("genre de tableau inconnu : " + genre);
      if (comptage == "succes") corps.Comptage = "Succes";
      else if (comptage == "sans-succes") corps.Comptage = "SansSucces";
      else Erreur("comptage inconnu : " + comptage);
      if (p.size() < 2 || !p.front().Ouvert || p.front().Type != "Cardinal" ||
          p.back().Type != "TypeOptionOperationTableau" || methode.Resultat != "IResultat" ||
          std::any_of(p.begin() + 1, p.end(), [](const TParametre& q) {
            return q.Ouvert || q.Drapeau == "var" || q.Drapeau == "out";
          }))
        Erreur("un corps tableau attend (numéros: array of Cardinal; ...; option: TypeOptionOperationTableau): "
               "IResultat : " + methode.Nom);
    } else {
      Erreur("corps inconnu : " + corps.Genre);
    }
    std::string mot;
    if (mots >> mot) Erreur("mot inattendu : " + mot);
    methode.Corps = corps;
  }

  void LireTraduction(const std::string& ALigne) {
    TInterface& interface = Courante();
    if (interface.Methodes.empty()) Erreur("traduction avant toute méthode");
    TMethode& methode = interface.Methodes.back();
    const size_t deuxPoints = ALigne.find(':');
    if (deuxPoints == std::string::npos) Erreur("ligne incomprise : " + ALigne);
    TTraduction traduction;
    traduction.Chemin = Rogner(ALigne.substr(0, deuxPoints));
    const std::string tete = traduction.Chemin.substr(0, traduction.Chemin.find('.'));
    const bool resultat = tete == "Result" && !methode.Resultat.empty();
    if (!resultat && std::none_of(methode.Parametres.begin(), methode.Parametres.end(),
                                  [&](const TParametre& p) { return p.Nom == tete; }))
      Erreur("la traduction nomme un paramètre absent : " + traduction.Chemin);
    std::istringstream mots(ALigne.substr(deuxPoints + 1));
    mots >> traduction.Genre;
    if (traduction.Genre == "numero" || traduction.Genre == "article") {
      std::string table;
      if (!(mots >> table) || !Identifiant(table)) Erreur("table attendue");
      traduction.Tables.push_back(table);
    } else if (traduction.Genre == "numero-genre") {
      mots >> traduction.ParametreGenre;
      // The genre is a parameter, or a field of a record parameter ("A.Genre").
      const std::string teteGenre = traduction.ParametreGenre.substr(0, traduction.ParametreGenre.find('.'));
      if (std::none_of(methode.Parametres.begin(), methode.Parametres.end(),
                       [&](const TParametre& p) { return p.Nom == teteGenre; }))
        Erreur("paramètre de genre absent : " + traduction.ParametreGenre);
      std::string reste;
      std::getline(mots, reste);
      reste = Rogner(reste);
      if (reste.size() < 2 || reste.front() != '[' || reste.back() != ']')
        Erreur("liste de tables attendue entre crochets");
      for (const std::string& table : Decouper(reste.substr(1, reste.size() - 2), ',')) {
        if (!Identifiant(table)) Erreur("table incorrecte : " + table);
        traduction.Tables.push_back(table);
      }
    } else {
      Erreur("traduction inconnue : " + traduction.Genre);
    }
    std::string mot;
    if (mots >> mot) Erreur("mot inattendu : " + mot);
    methode.Traductions.push_back(traduction);
  }

  std::string FFichier;
  std::string FTexte;
  int FLigne = 0;
  std::vector<TInterface> FInterfaces;
};

// ---- writing

std::string Utf16(const std::string& ATexte) { return "u\"" + ATexte + "\""; }

std::string DeclarationParametre(const TParametre& AParametre, bool ANomme) {
  const std::string nom = ANomme ? " " + AParametre.Nom : "";
  if (AParametre.Ouvert) return "TOpenArray<" + Cpp(AParametre.Type) + ">" + nom;
  if (AParametre.Drapeau == "var" || AParametre.Drapeau == "out") return Cpp(AParametre.Type) + "&" + nom;
  if (Scalaire(AParametre.Type)) return Cpp(AParametre.Type) + nom;
  if (AParametre.Drapeau == "const" || Connu(AParametre.Type)) return "const " + Cpp(AParametre.Type) + "&" + nom;
  return Cpp(AParametre.Type) + nom;
}

bool ParReferenceConstante(const TParametre& AParametre) {
  return DeclarationParametre(AParametre, false).rfind("const ", 0) == 0;
}

std::string Signature(const TMethode& AMethode, bool ANomme) {
  std::string texte = (AMethode.Resultat.empty() ? "void" : Cpp(AMethode.Resultat)) + " " + AMethode.Nom + "(";
  for (size_t i = 0; i < AMethode.Parametres.size(); ++i) {
    if (i != 0) texte += ", ";
    texte += DeclarationParametre(AMethode.Parametres[i], ANomme);
  }
  return texte + ")";
}

// The stem of the names of a method's constant tables: the slot tells
// overloads apart.
std::string Radical(const std::string& ACourt, const TMethode& AMethode) {
  return ACourt + "_" + AMethode.Nom + (AMethode.Surcharge ? "_" + std::to_string(AMethode.Slot) : "");
}

std::string Drapeau(const TParametre& AParametre) {
  if (AParametre.Drapeau == "const") return "DrapeauParametre::Const";
  if (AParametre.Drapeau == "var") return "DrapeauParametre::Var";
  if (AParametre.Drapeau == "out") return "DrapeauParametre::Out";
  return "DrapeauParametre::Aucun";
}

// The classes that implement a unit's interfaces and have operations with a
// generated body, each with those operations, in the order of the
// declaration.
struct TClasseGeneree {
  std::string Nom;
  std::vector<const TMethode*> Methodes;
};

std::vector<TClasseGeneree> ClassesGenerees(const std::vector<TInterface>& AInterfaces) {
  std::vector<TClasseGeneree> classes;
  for (const TInterface& i : AInterfaces)
    for (const TMethode& m : i.Methodes) {
      if (m.Herite || m.Corps.Genre.empty()) continue;
      auto classe = std::find_if(classes.begin(), classes.end(),
                                 [&](const TClasseGeneree& c) { return c.Nom == i.Implementation; });
      if (classe == classes.end()) classe = classes.insert(classes.end(), TClasseGeneree{i.Implementation, {}});
      classe->Methodes.push_back(&m);
    }
  return classes;
}

// Per class, the macro that declares its generated operations in its body
// (MK_OPERATIONS_GENEREES(TServiceX)); it opens a public part, as
// MK_CLASSE does, and names the class, which the generated bodies check.
void DeclarationsGenerees(std::ostringstream& s, const std::string& AUnite,
                          const std::vector<TClasseGeneree>& AClasses) {
  for (const TClasseGeneree& c : AClasses) {
    s << "\n// The operations of " << c.Nom << " whose bodies are generated (" << AUnite
      << "_Operations.inc),\n// declared in its class by MK_OPERATIONS_GENEREES(" << c.Nom << ").\n"
      << "#define MK_OPERATIONS_GENEREES_" << c.Nom << " \\\n"
      << " public: \\\n"
      << "  using TClasseOperationsGenerees = " << c.Nom;
    for (const TMethode* m : c.Methodes) s << "; \\\n  " << Signature(*m, true) << " override";
    s << "\n";
  }
}

std::string EnTete(const std::string& AUnite, const std::vector<TInterface>& AInterfaces,
                   const std::map<std::string, std::string>& AUnitesBases) {
  const std::vector<TClasseGeneree> classes = ClassesGenerees(AInterfaces);
  std::ostringstream s;
  s << "#pragma once\n"
    << "// Generated by tools/generateur-services from services/interfaces/decl/" << AUnite << ".svc:\n"
    << "// change the declaration, not this file.\n"
    << "#include <cstdint>\n\n"
    << "#include \"foundation/I_Resultat.h\"\n"
    << "#include \"foundation/Interface.h\"\n"
    << "#include \"platform/TableauDynamique.h\"\n"
    << "#include \"platform/Texte.h\"\n"
    << "#include \"services/interfaces/DescriptionService.h\"\n"
    << "#include \"services/interfaces/TypesServices.h\"\n";
  std::set<std::string> uses;
  if (!classes.empty()) uses.insert("services/interfaces/OperationsGenerees.h");
  for (const TInterface& i : AInterfaces) {
    uses.insert(i.Uses.begin(), i.Uses.end());
    if (!i.Base.empty() && AUnitesBases.at(i.Base) != AUnite)
      uses.insert("services/interfaces/" + AUnitesBases.at(i.Base) + ".h");
  }
  for (const std::string& u : uses) s << "#include \"" << u << "\"\n";
  s << "\nclass TListeProxiesServicesInvocables;\n";
  for (const TInterface& i : AInterfaces) {
    s << "\nclass " << i.Nom << " : public " << "virtual " + (i.Base.empty() ? std::string("IInterface") : i.Base) << " {\n public:\n"
      << "  static constexpr TGUID IID = \"" << i.Guid << "\"_guid;\n";
    if (!i.Operations.empty()) {
      s << "  // Every operation of the service in slot order, as both ends name them.\n"
        << "  static constexpr const char16_t* cOperations[] = {";
      for (size_t k = 0; k < i.Operations.size(); ++k) s << (k != 0 ? ", " : "") << Utf16(i.Operations[k]);
      s << "};\n";
    }
    if (i.Partiel) s << "  // Some of the service's methods: the peer's table gives their positions.\n";
    if (!i.Base.empty()) s << "  // After " << i.Base << "'s methods, which come first in its slots.\n";
    s << "  // In slot order; an implementation that does not give one raises the\n"
      << "  // abstract-operation error.\n";
    for (const TMethode& m : i.Methodes)
      if (!m.Herite) s << "  virtual " << Signature(m, true) << ";\n";
    s << "\n protected:\n  ~" << i.Nom << "() = default;\n};\n"
      << "extern const TDescriptionService DescriptionService" << i.Court() << ";\n";
  }
  DeclarationsGenerees(s, AUnite, classes);
  s << "\nnamespace " << AUnite << " {\n";
  for (const TInterface& i : AInterfaces)
    s << "// The service registered under " << i.Nom << "'s GUID in the list: Exception \"Service non\n"
      << "// recensé %s\" when none is (or the list is nil), the interface error when the\n"
      << "// registered object does not offer it.\n"
      << "void Service" << i.Court() << "(TListeProxiesServicesInvocables* AListe, IPtr<" << i.Nom << ">& AService);\n";
  s << "}  // namespace " << AUnite << "\n";
  return s.str();
}

std::string Source(const std::string& AUnite, const std::vector<TInterface>& AInterfaces) {
  std::ostringstream s;
  s << "// Generated by tools/generateur-services from services/interfaces/decl/" << AUnite << ".svc:\n"
    << "// change the declaration, not this file.\n"
    << "#include \"services/interfaces/" << AUnite << ".h\"\n\n"
    << "#include \"datacore/ListeProxiesServicesInvocables.h\"\n"
    << "#include \"datacore/OrdreReseau.h\"\n"
    << "#include \"platform/ErreursClasses.h\"\n";
  for (const TInterface& i : AInterfaces) {
    const std::string c = i.Court();
    s << "\n// ---- " << i.Nom << "\n\n";
    for (const TMethode& m : i.Methodes) {
      if (m.Herite) continue;
      s << Signature(m, false).replace(Signature(m, false).find(m.Nom), m.Nom.size(), i.Nom + "::" + m.Nom)
        << " { LeverErreurAbstraite(); }\n";
    }
    s << "\nnamespace {\n\n";
    for (const TMethode& m : i.Methodes) {
      const std::string base = Radical(c, m);
      if (!m.Parametres.empty()) {
        s << "const TDescriptionParametre cParametres" << base << "[] = {\n";
        for (const TParametre& p : m.Parametres)
          s << "    {" << Utf16(p.Nom) << ", " << TypeInfo(p.Type) << ", " << Drapeau(p) << ", "
            << (p.Ouvert ? "true" : "false") << "},\n";
        s << "};\n";
      }
      for (size_t t = 0; t < m.Traductions.size(); ++t) {
        s << "const TFonctionClasse cTables" << base << "_" << t << "[] = {";
        for (size_t k = 0; k < m.Traductions[t].Tables.size(); ++k) {
          const std::string& table = m.Traductions[t].Tables[k];
          s << (k != 0 ? ", " : "") << (table == "nil" ? "nullptr" : "&" + table + "::StaticClass");
        }
        s << "};\n";
      }
      if (!m.Traductions.empty()) {
        s << "const TDescriptionTraduction cTraductions" << base << "[] = {\n";
        for (size_t t = 0; t < m.Traductions.size(); ++t) {
          const TTraduction& tr = m.Traductions[t];
          const std::string genre = tr.Genre == "numero"    ? "GenreTraduction::Numero"
                                    : tr.Genre == "article" ? "GenreTraduction::Article"
                                                            : "GenreTraduction::NumeroGenre";
          s << "    {" << genre << ", " << Utf16(tr.Chemin) << ", cTables" << base << "_" << t << ", "
            << tr.Tables.size() << ", " << (tr.ParametreGenre.empty() ? "nullptr" : Utf16(tr.ParametreGenre)) << "},\n";
        }
        s << "};\n";
      }
    }
    if (!i.Methodes.empty()) s << "const TDescriptionMethode cMethodes" << c << "[] = {\n";
    for (const TMethode& m : i.Methodes) {
      const std::string base = Radical(c, m);
      s << "    {" << Utf16(m.Nom) << ", " << (m.Parametres.empty() ? "nullptr" : "cParametres" + base) << ", "
        << m.Parametres.size() << ", " << (m.Resultat.empty() ? "nullptr" : TypeInfo(m.Resultat)) << ", " << m.Options
        << ", " << (m.Traductions.empty() ? "nullptr" : "cTraductions" + base) << ", " << m.Traductions.size()
        << "},\n";
    }
    if (!i.Methodes.empty()) s << "};\n";
    s << "\n";
    // The stub.
    s << "class TStubService" << c << " final : public TStubService, public " << i.Nom << " {\n public:\n"
      << "  using TStubService::TStubService;\n"
      << "  void* InterfaceService() override {\n"
      << "    " << i.Nom << "* service = this;\n"
      << "    service->_AddRef();\n"
      << "    return service;\n  }\n";
    for (const TMethode& m : i.Methodes) {
      s << "  " << Signature(m, true) << " override {\n";
      std::vector<std::string> arguments;
      if (!m.Resultat.empty()) {
        s << "    " << Cpp(m.Resultat) << " resultat{};\n";
        arguments.push_back("&resultat");
      }
      for (const TParametre& p : m.Parametres) {
        if (p.Ouvert) {
          s << "    TypeTableauOuvert ouvert" << p.Nom << " = TableauOuvertService(" << p.Nom << ");\n";
          arguments.push_back("&ouvert" + p.Nom);
        } else if (ParReferenceConstante(p)) {
          arguments.push_back("const_cast<" + Cpp(p.Type) + "*>(&" + p.Nom + ")");
        } else {
          arguments.push_back("&" + p.Nom);
        }
      }
      if (arguments.empty()) {
        s << "    Appeler(" << m.Slot << ", nullptr);\n";
      } else {
        s << "    void* arguments[] = {";
        for (size_t k = 0; k < arguments.size(); ++k) s << (k != 0 ? ", " : "") << arguments[k];
        s << "};\n    Appeler(" << m.Slot << ", arguments);\n";
      }
      if (!m.Resultat.empty()) s << "    return resultat;\n";
      s << "  }\n";
    }
    s << "};\n\n";
    // The dispatcher.
    s << "void DispatcherService" << c << "(IInterface* AImplementation, int32_t ASlot,\n"
      << "    [[maybe_unused]] void* const* AArguments) {\n"
      << "  [[maybe_unused]] IPtr<" << i.Nom << "> service = InterfaceComme<" << i.Nom << ">(AImplementation);\n"
      << "  switch (ASlot) {\n";
    for (const TMethode& m : i.Methodes) {
      s << "    case " << m.Slot << ":\n      ";
      int indice = 0;
      if (!m.Resultat.empty()) s << "ArgumentService<" << Cpp(m.Resultat) << ">(AArguments, " << indice++ << ") = ";
      s << "service->" << m.Nom << "(";
      for (size_t k = 0; k < m.Parametres.size(); ++k) {
        const TParametre& p = m.Parametres[k];
        s << (k != 0 ? ", " : "") << (p.Ouvert ? "OuvertService<" : "ArgumentService<") << Cpp(p.Type)
          << ">(AArguments, " << indice++ << ")";
      }
      s << ");\n      return;\n";
    }
    s << "    default:\n      LeverIndiceMethodeService(ASlot);\n  }\n}\n\n";
    s << "TStubService* CreerStubService" << c << "(IAppelService* AAppel, IInterface* AConteneur) {\n"
      << "  return new TStubService" << c << "(AAppel, AConteneur);\n}\n\n";
    s << "}  // namespace\n\n";
    s << "const TDescriptionService DescriptionService" << c << "{" << Utf16(i.Nom) << ", " << i.Nom << "::IID, "
      << (i.Methodes.empty() ? "nullptr" : "cMethodes" + c) << ", " << i.Methodes.size() << ",\n"
      << "                                        &DispatcherService" << c << ", &CreerStubService" << c << "};\n";
  }
  s << "\nnamespace " << AUnite << " {\n";
  for (const TInterface& i : AInterfaces)
    s << "\nvoid Service" << i.Court() << "(TListeProxiesServicesInvocables* AListe, IPtr<" << i.Nom
      << ">& AService) {\n"
      << "  AService.reset();\n"
      << "  AService = ServicesInvocables::Service<" << i.Nom << ">(AListe);\n}\n";
  s << "\n}  // namespace " << AUnite << "\n";
  return s.str();
}

// The bodies of the methods declared with "corps", members of their
// interface's implementation class: included by that class's source, after
// what it includes (the archetypes and the array loop).
std::string Operations(const std::string& AUnite, const std::vector<TInterface>& AInterfaces) {
  std::ostringstream s;
  s << "// Generated by tools/generateur-services from services/interfaces/decl/" << AUnite << ".svc:\n"
    << "// change the declaration, not this file. The bodies of the implementation's\n"
    << "// methods that do nothing of their own, included by its source.\n";
  const std::vector<TClasseGeneree> classes = ClassesGenerees(AInterfaces);
  if (!classes.empty()) s << "#include \"services/interfaces/OperationsGenerees.h\"\n";
  // A class that lacks the declarations would otherwise meet one "no
  // declaration matches" per body: say first what it lacks (in ASCII, which
  // compilers print as it is).
  for (const TClasseGeneree& c : classes)
    s << "\nstatic_assert(OperationsGenereesDeclarees<" << c.Nom << ">,\n"
      << "              \"" << c.Nom << " lacks MK_OPERATIONS_GENEREES(" << c.Nom
      << ") in its class body: its generated operations are undeclared\");\n";
  for (const TInterface& i : AInterfaces)
    for (const TMethode& m : i.Methodes) {
      if (m.Herite || m.Corps.Genre.empty()) continue;
      const std::vector<TParametre>& p = m.Parametres;
      std::string signature = Signature(m, true);
      signature.replace(signature.find(m.Nom + "("), m.Nom.size(), i.Implementation + "::" + m.Nom);
      s << "\n" << signature << " {\n";
      if (m.Corps.Genre == "tableau") {
        std::string arguments = "ANumero";
        for (size_t k = 1; k + 1 < p.size(); ++k) arguments += ", " + p[k].Nom;
        s << "  return OperationTableau(GenreTableau::" << m.Corps.GenreTableau << ", Comptage::" << m.Corps.Comptage
          << ", Xi(), " << p.front().Nom << ", " << p.back().Nom << ",\n"
          << "                          [&](uint32_t ANumero) { " << m.Corps.Operation << "(" << arguments
          << "); });\n";
      } else {
        const std::string valeur = p[1].Type == "Boolean" ? "Boolean(" + p[1].Nom + ")" : p[1].Nom;
        s << "  " << (m.Corps.Genre == "champ" ? "ModificationChamp" : "ModificationChampSansControle") << "(Xi(), "
          << p[0].Nom << ", &" << m.Corps.Enregistrement << "::" << m.Corps.Champ << ", " << valeur << ");\n";
      }
      s << "}\n";
    }
  return s.str();
}

// Each derived interface takes its base's methods first (with their
// translations), the base being whole and its count the slot of the derived
// interface's first own method. A base declared in the same unit comes
// before the interface that derives from it.
void ResoudreBases(std::map<std::string, std::vector<TInterface>>& AUnites) {
  std::map<std::string, const TInterface*> parNom;
  for (const auto& [unite, interfaces] : AUnites)
    for (const TInterface& i : interfaces) parNom[i.Nom] = &i;
  std::map<std::string, std::vector<TMethode>> resolues;
  std::set<std::string> enCours;
  std::function<const std::vector<TMethode>&(const TInterface&)> methodes =
      [&](const TInterface& AInterface) -> const std::vector<TMethode>& {
    if (const auto trouvee = resolues.find(AInterface.Nom); trouvee != resolues.end()) return trouvee->second;
    std::vector<TMethode> toutes;
    if (!AInterface.Base.empty()) {
      const std::string prefixe = AInterface.Unite + ".svc: " + AInterface.Nom + ": ";
      const auto base = parNom.find(AInterface.Base);
      if (base == parNom.end()) throw EErreurDeclaration(prefixe + "interface de base inconnue : " + AInterface.Base);
      if (base->second->Partiel)
        throw EErreurDeclaration(prefixe + "l'interface de base " + AInterface.Base + " est partielle");
      if (!enCours.insert(AInterface.Nom).second) throw EErreurDeclaration(prefixe + "dérivation circulaire");
      toutes = methodes(*base->second);
      enCours.erase(AInterface.Nom);
      if (AInterface.Debut != static_cast<int>(toutes.size()))
        throw EErreurDeclaration(prefixe + "première méthode à l'emplacement " + std::to_string(AInterface.Debut) +
                                 ", " + std::to_string(toutes.size()) + " attendu après " + AInterface.Base);
      if (base->second->Unite == AInterface.Unite) {
        const auto& interfaces = AUnites.at(AInterface.Unite);
        const auto rang = [&](const std::string& ANom) {
          return std::find_if(interfaces.begin(), interfaces.end(),
                              [&](const TInterface& i) { return i.Nom == ANom; }) -
                 interfaces.begin();
        };
        if (rang(AInterface.Base) > rang(AInterface.Nom))
          throw EErreurDeclaration(prefixe + "l'interface de base " + AInterface.Base + " se déclare avant");
      }
      for (TMethode& m : toutes) m.Herite = true;
      for (const TMethode& m : AInterface.Methodes)
        if (std::any_of(toutes.begin(), toutes.end(), [&](const TMethode& h) { return h.Nom == m.Nom; }))
          throw EErreurDeclaration(prefixe + "méthode déjà dans la base : " + m.Nom);
    }
    toutes.insert(toutes.end(), AInterface.Methodes.begin(), AInterface.Methodes.end());
    return resolues[AInterface.Nom] = std::move(toutes);
  };
  for (auto& [unite, interfaces] : AUnites)
    for (TInterface& i : interfaces)
      if (!i.Base.empty()) methodes(i);
  for (auto& [unite, interfaces] : AUnites)
    for (TInterface& i : interfaces)
      if (!i.Base.empty()) i.Methodes = resolues.at(i.Nom);
}

std::string Declarations(const std::map<std::string, std::vector<TInterface>>& AUnites) {
  std::ostringstream s;
  s << "// Generated by tools/generateur-services from services/interfaces/decl/*.svc: change\n"
    << "// the declarations, not this file.\n"
    << "#include \"services/interfaces/DeclarationsServices.h\"\n\n";
  for (const auto& [unite, interfaces] : AUnites) s << "#include \"services/interfaces/" << unite << ".h\"\n";
  s << "\nvoid DeclarerServicesInterfaces() {\n";
  for (const auto& [unite, interfaces] : AUnites)
    for (const TInterface& i : interfaces)
      s << "  DeclarerDescriptionService(DescriptionService" << i.Court() << ");\n";
  s << "}\n";
  return s.str();
}

}  // namespace

std::vector<TFichierGenere> Generer(const std::map<std::string, std::string>& ADeclarations) {
  std::map<std::string, std::vector<TInterface>> unites;
  std::set<std::string> guids;
  std::set<std::string> courts;
  for (const auto& [unite, texte] : ADeclarations) {
    if (!Identifiant(unite)) throw EErreurDeclaration(unite + ".svc: nom d'unité incorrect");
    std::vector<TInterface> interfaces = TLecteur(unite, texte).Lire();
    for (const TInterface& i : interfaces)
      if (!guids.insert(i.Guid).second || !courts.insert(i.Court()).second)
        throw EErreurDeclaration(unite + ".svc: interface déclarée deux fois : " + i.Nom);
    unites[unite] = std::move(interfaces);
  }
  ResoudreBases(unites);
  std::map<std::string, std::string> unitesBases;
  for (const auto& [unite, interfaces] : unites)
    for (const TInterface& i : interfaces) unitesBases[i.Nom] = unite;
  // A class's generated operations are declared by one macro, which one
  // unit's header defines.
  std::map<std::string, std::string> unitesClasses;
  for (const auto& [unite, interfaces] : unites)
    for (const TClasseGeneree& c : ClassesGenerees(interfaces))
      if (const auto [autre, nouvelle] = unitesClasses.emplace(c.Nom, unite); !nouvelle)
        throw EErreurDeclaration(unite + ".svc: " + c.Nom + " a déjà des corps dans " + autre->second + ".svc");
  std::vector<TFichierGenere> fichiers;
  for (const auto& [unite, interfaces] : unites) {
    fichiers.push_back({unite + ".h", EnTete(unite, interfaces, unitesBases)});
    fichiers.push_back({unite + ".cpp", Source(unite, interfaces)});
    fichiers.push_back({unite + "_Operations.inc", Operations(unite, interfaces)});
  }
  fichiers.push_back({"DeclarationsServices.cpp", Declarations(unites)});
  return fichiers;
}

}  // namespace GenerateurServices
