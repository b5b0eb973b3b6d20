#pragma once
// TMKMrFicheEditeur: the assistant character's box (Messages.h) whose
// content is the rich-text editor frame (MKSkinCadreEditeur.h), of kind
// MKAide. In design mode its caption is typed in an edit laid over the
// title band; leaving design mode puts the typed caption in the band. Main
// thread only.
#include <cstdint>

#include "ui/kit/MKSkinCadreEditeur.h"
#include "ui/kit/Messages.h"

class TMKbsSkinEdit;

class TMKMrFicheEditeur : public TMKCustomMrFiche {
  MK_CLASSE(TMKMrFicheEditeur);

 public:
  // The close button alone, no caption; the frame in AMode, with the RTF
  // source AFichier when not empty.
  TMKMrFicheEditeur(TComponent* AOwner, TMKModeEditeur AMode, TMKbsSkinData* ASkinData, const Chaine& AFichier);

  // The content frame, nil when it is not an editor frame.
  TMKSkinCadreEditeur* CadreEditeur() const;
  // The frame's mode (viewing when there is no editor frame).
  TMKModeEditeur Mode() const;
  void SetMode(TMKModeEditeur AMode);
  // In design mode the edit's text; otherwise the band's caption. Writing
  // sets both and fits the box to its frame.
  Chaine Caption() const;
  void SetCaption(const Chaine& ACaption);
  Chaine Fichier() const { return FFichier; }
  void SetFichier(const Chaine& AFichier);
  // The caption's edit, nil outside design mode.
  TMKbsSkinEdit* EditCaption() const { return FEditCaption; }

  void SetBounds(int32_t ALeft, int32_t ATop, int32_t AWidth, int32_t AHeight) override;

 protected:
  void Resize() override;
  void SurAffichage() override;

 private:
  void PlacerEditCaption();

  TMKbsSkinEdit* FEditCaption = nullptr;
  Chaine FFichier;
};
