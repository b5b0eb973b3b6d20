#pragma once
// The base of the builders of the web client's translation scripts: one
// script per kind of space, each line registering one text under one key
// with the client's GTraductions object:
//   GTraductions.add("liste.creer", "Créer");
// Texts are put into the script as JavaScript string contents: CR LF
// becomes "<br>", and every character that could end the string, break the
// line or close the script element is escaped (see AjouterTraduction).
// Main thread only.
#include <cstdint>

#include "platform/Classe.h"
#include "platform/Texte.h"
#include "platform/TypeInfo.h"

// The kinds of space of the web server, 0 to 13. Their values travel on the
// wire and are stored in the publication settings and the web statistics.
enum TypeGenreEspace : uint8_t {
  Espace_Commun,
  Espace_Professeur,
  Espace_Parent,
  Espace_Eleve,
  Espace_Entreprise,
  Espace_Academie,
  Mobile_Eleve,
  Mobile_Parent,
  Mobile_Professeur,
  Mobile_Commun,
  Administration_Inutilise,
  Administration_Serveur,
  Administration_ServeurHttp,
  Espace_Etablissement,
};
MK_TYPEINFO_ENUMERATION(TypeGenreEspace, u"Espace_Commun", u"Espace_Professeur", u"Espace_Parent", u"Espace_Eleve",
                        u"Espace_Entreprise", u"Espace_Academie", u"Mobile_Eleve", u"Mobile_Parent",
                        u"Mobile_Professeur", u"Mobile_Commun", u"Administration_Inutilise",
                        u"Administration_Serveur", u"Administration_ServeurHttp", u"Espace_Etablissement");
static_assert(Espace_Etablissement == 13);
inline constexpr int32_t kNombreGenresEspace = 14;

class TGestionnaireTraductionHttp : public TObject {
  MK_CLASSE(TGestionnaireTraductionHttp);

 public:
  TGestionnaireTraductionHttp() = default;

  // The whole script of a space, and its version text.
  virtual Chaine GetPage(TypeGenreEspace AEspace) = 0;
  virtual Chaine GetCRC32(TypeGenreEspace AEspace) = 0;

  // The text as the contents of a double-quoted script string: CR LF as
  // "<br>"; backslash, both quotes, a lone CR or LF, the other control
  // characters, "</" (so that no "</script>" can appear) and the line
  // separators U+2028 and U+2029 escaped.
  static Chaine EchapperTexteScript(ChaineVue ATexte);

 protected:
  // Appends GTraductions.add("<key>", "<text>"); and CR LF to FPage.
  void AjouterTraduction(ChaineVue ACle, ChaineVue ATexte);
  // The lines common to every space (lists and tree views).
  void AjouterTraductionsCommunes();

  Chaine FPage;
};
