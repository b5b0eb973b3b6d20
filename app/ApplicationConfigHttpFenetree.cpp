#include "app/ApplicationConfigHttpFenetree.h"

#include "foundation/DictionnaireExtensions.h"
#include "foundation/JeuxCouleurs.h"
#include "platform/ApplicationPlateforme.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/I_GestionSkin.h"
#include "ui/kit/ImplGestionSkinServeurHttp.h"
#include "ui/screens/FicheConfigHttpSkinnee.h"

MK_DEFINIR_CLASSE(TApplicationConfigHttpFenetree, TApplicationMorvane, nullptr)

TApplicationConfigHttpFenetree::TApplicationConfigHttpFenetree(const Chaine& ACaption, const Chaine& AUrl)
    : FCaption(ACaption), FUrl(AUrl) {}

TApplicationConfigHttpFenetree::~TApplicationConfigHttpFenetree() = default;

void TApplicationConfigHttpFenetree::Demarrer() {
  TApplicationMorvane::Demarrer();
  // The window wears the skin manager's dialogs' skin: it comes first.
  IPtr<TGestionSkinServeurHttp> skins(new TGestionSkinServeurHttp(u"ViramelSkin2011.skn", nullptr));
  skins->SetJeuCouleurs(0, JeuxCouleurs::JeuDeNumero(cJeuCouleursFraise));
  skins->SetJeuCouleurs(1, JeuxCouleurs::JeuDeNumero(cJeuCouleursParDefaut));
  TSingletonDictionnaireExtensions::AjouterExtension(IGestionSkin::IID, IPtr<IInterface>(skins->CommeInterface()));
  FSkinEnregistre = true;
  FFiche = TFicheConfigHttpSkinnee::Nouvelle(TEnvironnementConfigHttp::Machine());
  FFiche->SetCaption(FCaption);
  FFiche->OnClose = [] { ApplicationPlateforme::Terminate(); };
  if (!FUrl.empty()) FFiche->DefinirUrlAReserver(FUrl);
  FFiche->Show();
}

void TApplicationConfigHttpFenetree::Arreter() {
  FFiche.reset();
  if (FSkinEnregistre) TSingletonDictionnaireExtensions::SupprimerExtension(IGestionSkin::IID);
  FSkinEnregistre = false;
  TApplicationMorvane::Arreter();
  // Every form is gone: the windows close last, before the process's exit
  // (Qt's application left to the exit handlers outlives what it needs).
  Fenetrage::Fermer();
}
