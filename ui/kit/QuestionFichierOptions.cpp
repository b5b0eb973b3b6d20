#include "ui/kit/QuestionFichierOptions.h"

#include <memory>

#include "ui/kit/BoutonsDialogue.h"
#include "ui/kit/Fenetrage.h"
#include "ui/kit/MessagesNCheckBox.h"
#include "ui/kit/TraitementImage.h"

namespace QuestionFichierOptions {

void (*ApresCreation)(TMKCustomBoiteDeDialogue* ABoite) = nullptr;

bool Confirmer(const Chaine& AQuestion) {
  // No skin data: the skin manager comes with the application, later.
  auto boite = std::make_unique<TMKConfirmationNCheckBox>(&Fenetrage::FichesApplication(), nullptr,
                                                          TMKBDBoutons{MKBYes, MKBNo});
  boite->SetCaption(Chaine());
  const std::unique_ptr<TGraphic> icone = TTraitementImage::Charger(ClassesGraphiques::Bitmap(), u"MessageErreurIcone");
  boite->SetImage(icone.get());
  boite->NCheckBox().SetLargeur(MKMessagesAvecDelai::LargeurMesuree(AQuestion, Chaine()));
  boite->NCheckBox().SetTexteMessage(AQuestion);
  if (ApresCreation != nullptr) ApresCreation(boite.get());
  boite->Afficher();
  return boite->BoutonPresse() != MKBNo;
}

}  // namespace QuestionFichierOptions
