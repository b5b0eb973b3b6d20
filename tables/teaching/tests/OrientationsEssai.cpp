#include "tables/teaching/tests/OrientationsEssai.h"

#include "platform/DateHeure.h"
#include "tables/structure/TableTrv_Zone.h"
#include "tables/reference/tests/LignesEssai.h"

TOrientationsEssai::TOrientationsEssai()
    : Orientations(new TXiOrientation()),
      Secteurs(new TXiSecteurDActivite()),
      Specialites(new TXiSpecialite(Orientations.get(), Secteurs.get())),
      Options(new TXiOption()),
      LV1(new TXiLV1()),
      Avis(new TXiAvisOrientation()),
      Commentaires(new TXiCommentaireOrientation()),
      Modeles(new TXiModeleOrientation()),
      Natures(new TXiNature()),
      OrientationsEleve(new TXiOrientationEleve(E.X->Eleves, E.X->Etablissements, Options.get(), Orientations.get(),
                                                Specialites.get(), E.X->Zones)),
      RelationsSpecialiteOption(new TXiRelationSpecialiteOption(Options.get(), Specialites.get())),
      RelationsOptionEtablissement(
          new TXiRelationOptionEtablissement(E.X->Etablissements, RelationsSpecialiteOption.get())),
      RelationsOrientationEtablissement(
          new TXiRelationOrientationEtablissement(E.X->Etablissements, Orientations.get())),
      RelationsSpecialiteEtablissement(new TXiRelationSpecialiteEtablissement(E.X->Etablissements, Specialites.get())),
      RelationsEtablissementLV1(new TXiRelationEtablissementLV1(E.X->Etablissements, LV1.get())),
      RelationsOrientationNiveau(new TXiRelationOrientationNiveau(Natures.get(), E.X->Niveaux, Orientations.get())) {
  TXiClientServeur_* const tables[] = {Orientations.get(),
                                       Secteurs.get(),
                                       Specialites.get(),
                                       Options.get(),
                                       LV1.get(),
                                       Avis.get(),
                                       Commentaires.get(),
                                       Modeles.get(),
                                       Natures.get(),
                                       OrientationsEleve.get(),
                                       RelationsSpecialiteOption.get(),
                                       RelationsOptionEtablissement.get(),
                                       RelationsOrientationEtablissement.get(),
                                       RelationsSpecialiteEtablissement.get(),
                                       RelationsEtablissementLV1.get(),
                                       RelationsOrientationNiveau.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
  E.CreerArticlesReserves();
}

TOrientationsEssai::~TOrientationsEssai() {
  // Referring tables go first.
  RelationsOrientationNiveau.reset();
  RelationsEtablissementLV1.reset();
  RelationsSpecialiteEtablissement.reset();
  RelationsOrientationEtablissement.reset();
  RelationsOptionEtablissement.reset();
  RelationsSpecialiteOption.reset();
  OrientationsEleve.reset();
  Specialites.reset();
}

uint32_t TOrientationsEssai::CreerEleve(const char16_t* ANom) {
  return E.CreerEleve(ANom, u"Prénom", EncodeDate(2010, 1, 1));
}

uint32_t TOrientationsEssai::CreerEtablissement(const char16_t* ANom) { return E.CreerEtablissement(ANom); }

uint32_t TOrientationsEssai::CreerZone(const char16_t* ALibelle) {
  return CreerArticleAvec(*E.X->Zones, &TypeZone::Libelle, ALibelle);
}

uint32_t TOrientationsEssai::CreerNiveau(const char16_t* ALibelle) { return E.CreerNiveau(ALibelle); }

uint32_t TOrientationsEssai::CreerOrientation(const char16_t* ALibelle, TypeCycle ACycle) {
  TypeOrientation orientation;
  Orientations->InitialiserArticle(orientation);
  orientation.Libelle = ALibelle;
  orientation.Cycle = ACycle;
  return Orientations->Creer(orientation);
}

uint32_t TOrientationsEssai::CreerSecteur(const char16_t* ALibelle, TypeOrigineCreationSecteurDActivite AOrigine,
                                          uint32_t AOrdre) {
  TypeSecteurDActivite secteur;
  Secteurs->InitialiserArticle(secteur);
  secteur.Libelle = ALibelle;
  secteur.OrigineCreation = AOrigine;
  secteur.Ordre = AOrdre;
  return Secteurs->Creer(secteur);
}

uint32_t TOrientationsEssai::CreerSpecialite(uint32_t AOrientation, const char16_t* ALibelle, uint32_t ASecteur) {
  TypeSpecialite specialite;
  Specialites->InitialiserArticle(specialite);
  specialite.NumeroOrientation = AOrientation;
  specialite.Libelle = ALibelle;
  specialite.NumeroSecteurDActivite = ASecteur;
  return Specialites->Creer(specialite);
}

uint32_t TOrientationsEssai::CreerOption(const char16_t* AOption1, const char16_t* AOption2, const char16_t* AOption3) {
  TypeOption option;
  Options->InitialiserArticle(option);
  option.Option1 = AOption1;
  option.Option2 = AOption2;
  option.Option3 = AOption3;
  return Options->Creer(option);
}

uint32_t TOrientationsEssai::CreerLV1(const char16_t* ALibelle) {
  return CreerArticleAvec(*LV1, &TypeLV1::Libelle, ALibelle);
}

uint32_t TOrientationsEssai::CreerModele(const char16_t* ALibelle, TypeOrigineCreationModeleOrientation AOrigine) {
  TypeModeleOrientation modele;
  Modeles->InitialiserArticle(modele);
  modele.Libelle = ALibelle;
  modele.OrigineCreation = AOrigine;
  return Modeles->Creer(modele);
}

uint32_t TOrientationsEssai::CreerNature(const char16_t* ALibelle, TypeOrigineCreationNature AOrigine,
                                         uint32_t AOrdre) {
  TypeNature nature;
  Natures->InitialiserArticle(nature);
  nature.Libelle = ALibelle;
  nature.OrigineCreation = AOrigine;
  nature.Ordre = AOrdre;
  return Natures->Creer(nature);
}

TypeOrientationEleve TOrientationsEssai::NouvelleOrientationEleve(uint32_t AEleve, TypeGenreOrientation AGenre,
                                                                  uint32_t AOrdre) {
  TypeOrientationEleve ligne;
  OrientationsEleve->InitialiserArticle(ligne);
  ligne.NumeroEleve = AEleve;
  ligne.GenreOrientation = AGenre;
  ligne.Ordre = AOrdre;
  return ligne;
}

uint32_t TOrientationsEssai::CreerOrientationEleve(uint32_t AEleve, TypeGenreOrientation AGenre, uint32_t AOrdre) {
  TypeOrientationEleve ligne = NouvelleOrientationEleve(AEleve, AGenre, AOrdre);
  return OrientationsEleve->Creer(ligne);
}
