// SaisieValeurEssai --montrer <nom>: the kit's value dialog on one kind of
// typed value, for the window tests that capture it under a display
// (app/tests/saisie-valeur.sh). The names, each an option as the options
// editor would offer it:
//   entier    an Integer (kind 0), 80;
//   liste     an enumeration (kind 0 with three names), its second value;
//   cardinal  a Cardinal (kind 1), 250;
//   int64     an Int64 (kind 2), -42;
//   reel      an Extended (kind 3), 3.25;
//   chaine    a string (kind 4);
//   ensemble  a set without names (kind 5), {1, 2, 3, 7} as its text;
//   cases     a set with five names (kind 5), two of them checked;
//   date      a TDateTime (kind 6), 5 November 2001.
// The dialog is titled "Modification de <path> (<type>)" and dressed in
// skin 1 ("Souris", the dialogs'). It prints "PRET" once the dialog shows;
// when it is closed it prints "REPONSE <0 or 1>" (whether a value was
// validated and read) and "VALEUR <the value as text>" (the value after the
// call), and ends with 0. Without a display it prints "SANS AFFICHAGE
// <reason>" and ends with 77.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Conversions.h"
#include "platform/DateHeure.h"
#include "platform/Minuterie.h"
#include "shell/EncodageSetOf.h"
#include "shell/Proprietes.h"
#include "tools/OutilsFenetres/OutilFenetre.h"
#include "ui/kit/BoiteDeDialogue.h"
#include "ui/kit/FrameSaisieDiverse.h"
#include "ui/kit/MKbsSkinData.h"

namespace {

namespace F = FrameSaisieDiverse;

TMKCustomBoiteDeDialogue* GBoite = nullptr;

void ApresCreation(TMKCustomBoiteDeDialogue* ABoite) { GBoite = ABoite; }

TypeListeString Liste(std::initializer_list<Chaine> ANoms) {
  TypeListeString liste;
  for (const Chaine& n : ANoms) liste.Ajouter(n);
  return liste;
}

Chaine Texte(const TypeValeurProp& AValeur) {
  switch (AValeur.TypeProp) {
    case tvInteger: return IntToStr(AValeur.VInteger);
    case tvCardinal: return UIntToStr(AValeur.VCardinal);
    case tvInt64: return IntToStr(AValeur.VInt64);
    case tvExtended: return FloatToStr(static_cast<double>(AValeur.VExtended));
    case tvString: return AValeur.AsString();
    case tvSet: {
      Chaine texte;
      TEncodageSetOf::EncoderSetOfEnCHaine(texte, AValeur.VSet);
      return texte;
    }
    case tvTDateTime: {
      int annee = 0, mois = 0, jour = 0;
      DecodeDate(AValeur.VTDateTime, annee, mois, jour);
      char tampon[16];
      std::snprintf(tampon, sizeof tampon, "%02d/%02d/%04d", jour, mois, annee);
      return DepuisUtf8(tampon);
    }
    default: return Chaine();
  }
}

int Montrer(const std::string& ANom, TMKbsSkinData* ASkinData) {
  Chaine chemin, type;
  TypeValeurProp valeur;
  TypeListeString noms;
  if (ANom == "entier") {
    chemin = u"SMS.PortServeurTest", type = u"Integer", valeur = TypeValeurProp(int32_t(80));
  } else if (ANom == "liste") {
    chemin = u"FenetreDebug", type = u"TypeOptionHttpFenetreDebug", valeur = TypeValeurProp(int32_t(1));
    noms = Liste({u"HttpFenetreDebug_Inaccessible", u"HttpFenetreDebug_AccessibleLimite",
                  u"HttpFenetreDebug_Accessible"});
  } else if (ANom == "cardinal") {
    chemin = u"majautoserviceweb.timersleep", type = u"Cardinal", valeur = TypeValeurProp(uint32_t(250));
  } else if (ANom == "int64") {
    chemin = u"Exemple.TailleMaximale", type = u"Int64", valeur = TypeValeurProp(int64_t(-42));
  } else if (ANom == "reel") {
    chemin = u"Exemple.Coefficient", type = u"Extended", valeur = TypeValeurProp(Extended(3.25L));
  } else if (ANom == "chaine") {
    chemin = u"SMS.NomServeurTest", type = u"STRING", valeur = TypeValeurProp(Chaine(u"sms-essai.exemple.fr"));
  } else if (ANom == "ensemble") {
    chemin = u"Exemple.Niveaux", type = u"Set", valeur = TypeValeurProp(TypeByteSet{1, 2, 3, 7});
  } else if (ANom == "cases") {
    chemin = u"Exemple.Jours", type = u"TypeJours", valeur = TypeValeurProp(TypeByteSet{1, 3});
    noms = Liste({u"jLundi", u"jMardi", u"jMercredi", u"jJeudi", u"jVendredi"});
  } else if (ANom == "date") {
    chemin = u"Exemple.DateRentree", type = u"TDateTime", valeur = TypeValeurProp::DateHeure(EncodeDate(2001, 11, 5));
  } else {
    return 2;
  }
  F::ApresCreationBoite = &ApresCreation;
  bool signale = false;
  TMinuterie attente(std::chrono::milliseconds(20), [&] {
    if (!signale && GBoite != nullptr && GBoite->Showing()) {
      signale = true;
      std::printf("PRET\n");
      std::fflush(stdout);
    }
  });
  attente.SetActif(true);
  const bool valide =
      F::SaisirValeurProp(ASkinData, valeur, u"Modification de " + chemin + u" (" + type + u")", noms, nullptr);
  std::printf("REPONSE %d\nVALEUR %s\n", valide ? 1 : 0, VersUtf8(Texte(valeur)).c_str());
  std::fflush(stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) { return OutilFenetre::Executer("SaisieValeurEssai", argc, argv, &Montrer); }
