#include "ui/kit/ImplGestionSkinServeurHttp.h"

MK_DEFINIR_CLASSE(TGestionSkinServeurHttp, TGestionSkinTarvik, nullptr)

TGestionSkinServeurHttp::TGestionSkinServeurHttp(const Chaine& AFichierSkin, TMulticastEventsManager* AEvenements)
    : TGestionSkinTarvik(AFichierSkin, AEvenements) {
  Initialiser();
}

void TGestionSkinServeurHttp::AjouterImagesProduit(TMKbsSkinData* ASkinData, int32_t ASkin) {
  if (ASkin == 0) {
    AjouterImages(ASkinData, {u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points", u"ModifEnMultiSelection",
                              u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"crayon",
                              u"DeployerDetailLigne", u"TriCurseur", u"SystemeListe", u"SystemeParametres"});
  } else if (ASkin == 1) {
    AjouterImages(ASkinData,
                  {u"+AjoutItem", u"+RetraitItem", u"BtnVide", u"Btn3Points", u"ModifEnMultiSelection", u"TriCurseur",
                   u"FlecheVersLeHautPourListe", u"FlecheVersLeBasPourListe", u"AgrandissementFicheCours", u"crayon",
                   u"DeployerDetailLigne", u"Impportrait1QEL", u"Impportrait2QELHorizontal",
                   u"Impportrait2QELVertical", u"Impportrait3QELHorizontal", u"Impportrait3QELVertical",
                   u"Impportrait4QEL", u"Impportrait6QELHorizontal", u"Impportrait6QELVertical", u"ImpPaysage1QEL",
                   u"ImpPaysage2QELHorizontal", u"ImpPaysage2QELVertical", u"ImpPaysage3QELHorizontal",
                   u"ImpPaysage3QELVertical", u"ImpPaysage4QEL", u"ImpPaysage6QELHorizontal",
                   u"ImpPaysage6QELVertical", u"DeployerPourListe", u"choixFamille"});
  }
}
