#include "ui/kit/BoutonsDialogue.h"

#include "ui/kit/RessourcesKit.h"

Chaine LibelleBoutonDialogue(TMKBDBouton ABouton) {
  switch (ABouton) {
    case MKBYes: return LoadResString(rsBoutonOui);
    case MKBYesToAll: return LoadResString(rsBoutonOuiPourTous);
    case MKBNo: return LoadResString(rsBoutonNon);
    case MKBNoToAll: return LoadResString(rsBoutonNonPourTous);
    case MKBCancel: return LoadResString(rsBoutonAnnuler);
    case MKBOK: return LoadResString(rsBoutonValider);
    case MKBRetry: return LoadResString(rsBoutonReessayer);
    case MKBFermer: return LoadResString(rsBoutonFermer);
    case MKBCreer: return LoadResString(rsBoutonCreer);
    case MKBInterrompre: return LoadResString(rsBoutonInterrompre);
    case MKBExporter: return LoadResString(rsBoutonExporter);
    default: return {};
  }
}

int32_t ReponseBoutonDialogue(TMKBDBouton ABouton) {
  switch (ABouton) {
    case MKBYes: return 6;
    case MKBYesToAll: return 10;
    case MKBNo: return 7;
    case MKBNoToAll: return 9;
    case MKBCancel: return 2;
    case MKBOK:
    case MKBFermer:
    case MKBExporter: return 1;
    case MKBRetry: return 4;
    default: return 0;
  }
}
