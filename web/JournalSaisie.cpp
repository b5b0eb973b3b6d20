#include "web/JournalSaisie.h"

#include "platform/BoucleMessages.h"
#include "platform/Conversions.h"
#include "platform/DocumentXml.h"
#include "platform/ThreadPrincipal.h"
#include "shell/CustomJournal.h"

namespace {

constexpr char16_t kJournalSaisie[] = u"Saisie";

bool EstSaisieIdentifiants(uint32_t AGenre) {
  // SaisieMotDePasse, SaisieIdentifiant, SaisieMotDePasseEleve.
  return AGenre == 10 || AGenre == 11 || AGenre == 13;
}

bool EstNoeudSignature(const TNoeudXml& ANoeud) {
  const Chaine nom = ANoeud.NomNoeud();
  return nom == u"Saisie" || nom == u"Espace" || nom == u"_Signature_";
}

void Vider(const TNoeudXml& ANoeud) {
  for (const TNoeudXml& enfant : ANoeud.Enfants()) {
    switch (enfant.TypeNoeud()) {
      case ELEMENT_NODE:
        Vider(enfant);
        break;
      case TEXT_NODE:
      case CDATA_SECTION_NODE:
      case COMMENT_NODE:
        enfant.SetValeurNoeud(ChaineVue());
        break;
      default:
        break;
    }
  }
  for (const TNoeudXml& attribut : ANoeud.SelectionnerNoeuds(u"@*")) ANoeud.EcrireAttribut(attribut.NomNoeud(), ChaineVue());
}

}  // namespace

void EcrireJournalSaisie(const Chaine& ALigne) {
  if (EstThreadPrincipal()) {
    TCustomJournal::EcrireDansJournal(kJournalSaisie, ALigne);
    return;
  }
  PosterSurThreadPrincipal([ALigne] { TCustomJournal::EcrireDansJournal(kJournalSaisie, ALigne); });
}

Chaine ParametresSaisiePourJournal(const Chaine& AParametres) {
  try {
    const TDocumentXml document = TDocumentXml::Creer();
    document.ChargerXml(AParametres, true);
    const TNoeudXml racine = document.ElementDocument();
    if (!racine) return AParametres;
    uint32_t genre = 0;
    if (const TNoeudXml saisie = racine.SelectionnerNoeud(u"Saisie")) {
      Chaine texteGenre;
      saisie.LireAttribut(u"G", texteGenre);
      int32_t valeur = 0;
      if (TryStrToInt(texteGenre, valeur) && valeur > 0) genre = static_cast<uint32_t>(valeur);
    }
    if (!EstSaisieIdentifiants(genre)) return AParametres;
    for (const TNoeudXml& enfant : racine.Enfants())
      if (!(enfant.EstElement() && EstNoeudSignature(enfant))) {
        if (enfant.EstElement())
          Vider(enfant);
        else if (enfant.TypeNoeud() == TEXT_NODE || enfant.TypeNoeud() == CDATA_SECTION_NODE)
          enfant.SetValeurNoeud(ChaineVue());
      }
    for (const TNoeudXml& attribut : racine.SelectionnerNoeuds(u"@*")) racine.EcrireAttribut(attribut.NomNoeud(), ChaineVue());
    return racine.Xml();
  } catch (const Exception&) {
    return u"[Paramètres illisibles]";
  }
}
