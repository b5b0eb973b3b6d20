#pragma once
// TRequetesPhoto: the file of a person's photo, and the people who have no
// photo file. The folder comes from the photo-folder provider registered in the
// program-wide registry (I_FournisseurDossierPhotos.h); the file is named after
// the person's ident shared with the main server. The tables are the base
// object's (not owned). Main thread only.
#include <cstdint>

#include "datacore/RequetesXi.h"
#include "foundation/TypeListe.h"
#include "platform/Texte.h"
#include "tables/people/Type_GenreRessourcePhoto.h"

class TXiEleve;
class TXiPersonnel;
class TXiProfesseur;

class TRequetesPhoto : public TRequetesXi {
  MK_CLASSE(TRequetesPhoto);

 public:
  TRequetesPhoto(TXiProfesseur* AProfesseurs, TXiPersonnel* APersonnels, TXiEleve* AEleves, int32_t ANumeroBase);

  // The provider's folder joined with "<ident>.jpg". Raises Exception "anormal
  // - seulement valable sur serveur et monoposte VIRAMEL" when no provider is
  // registered, and the table's EExceptionArticleInexistant when the person
  // does not exist.
  void CheminPhoto(TypeGenreRessourcePhoto AGenre, uint32_t ANumero, Chaine& ANomFichier);
  // The people of that kind, in ascending number order, whose photo file does
  // not exist; empty for any other kind.
  void NumerosSansPhoto(TypeGenreRessourcePhoto AGenre, TypeListeCardinal& ANumeros);

 private:
  TXiProfesseur* FProfesseurs;
  TXiPersonnel* FPersonnels;
  TXiEleve* FEleves;
  int32_t FNumeroBase;
};
