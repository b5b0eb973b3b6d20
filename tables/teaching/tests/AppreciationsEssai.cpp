#include "tables/teaching/tests/AppreciationsEssai.h"

#include "tables/reference/tests/LignesEssai.h"

TAppreciationsEssai::TAppreciationsEssai()
    : MetaMatieres(new TXiMetaMatiere(nullptr)),
      Appreciations(new TXiAppreciation(SP.Classes.get(), SP.Eleves.get(), SP.Periodes.get(), SP.Services.get())),
      AppreciationsAnnuelles(new TXiAppreciationAnnuelle(SP.Eleves.get(), MetaMatieres.get(), SP.Niveaux.get(),
                                                         SP.Services.get())),
      Familles(new TXiFamilleGenerique(SP.Professeurs.get())),
      Textes(new TXiAppreciationGenerique(Familles.get(), SP.Professeurs.get())),
      Mentions(new TXiMention()) {
  TXiClientServeur_* const tables[] = {Appreciations.get(), AppreciationsAnnuelles.get(), Familles.get(),
                                       Textes.get(), Mentions.get()};
  for (TXiClientServeur_* table : tables) table->DeclarerReferences();
}

TAppreciationsEssai::~TAppreciationsEssai() = default;

uint32_t TAppreciationsEssai::CreerServicePlain() {
  // Services are unique by kind, subject, class, group and teacher: each
  // plain service takes a subject of its own.
  TypeService service{};
  service.NumeroMatiere = SP.Services->PlusGrandNumero() + 1;
  return CreerLigne(*SP.Services, service);
}

uint32_t TAppreciationsEssai::CreerPeriodePlain(const char16_t* ALibelle) {
  return CreerLigneAvec(*SP.Periodes, &TypePeriodeNotation::Libelle, ALibelle);
}

uint32_t TAppreciationsEssai::CreerMetaMatiere(const char16_t* ALibelle) {
  TypeMetaMatiere metaMatiere{};
  metaMatiere.Libelle = ALibelle;
  metaMatiere.LibelleLong = ALibelle;
  return CreerLigne(*MetaMatieres, metaMatiere);
}

uint32_t TAppreciationsEssai::CreerAppreciation(uint32_t AEleve, uint32_t AClasse, uint32_t AService,
                                                uint32_t APeriode, uint32_t ARang, const char16_t* AIntitule) {
  TypeAppreciation appreciation;
  Appreciations->InitialiserArticle(appreciation);
  appreciation.NumeroEleve = AEleve;
  appreciation.NumeroClasse = AClasse;
  appreciation.NumeroService = AService;
  appreciation.NumeroPeriodeNotation = APeriode;
  appreciation.Rang = ARang;
  appreciation.Intitule = AIntitule;
  return Appreciations->Creer(appreciation);
}

uint32_t TAppreciationsEssai::CreerAppreciationAnnuelle(uint32_t AEleve, uint32_t ANiveau, uint32_t AMetaMatiere,
                                                        uint32_t AService) {
  TypeAppreciationAnnuelle appreciation;
  AppreciationsAnnuelles->InitialiserArticle(appreciation);
  appreciation.NumeroEleve = AEleve;
  appreciation.NumeroNiveau = ANiveau;
  appreciation.NumeroMetaMatiere = AMetaMatiere;
  appreciation.NumeroService = AService;
  return AppreciationsAnnuelles->Creer(appreciation);
}

uint32_t TAppreciationsEssai::CreerFamille(TypeGenreFamilleGenerique AGenre, const char16_t* ALibelle,
                                           uint32_t AProfesseur) {
  TypeFamilleGenerique famille;
  Familles->InitialiserArticle(famille);
  famille.Genre = AGenre;
  famille.Libelle = ALibelle;
  famille.NumeroProfesseur = AProfesseur;
  return Familles->Creer(famille);
}

uint32_t TAppreciationsEssai::CreerTexte(uint32_t AFamille, const char16_t* ALibelle, uint32_t AProfesseur) {
  TypeAppreciationGenerique texte;
  Textes->InitialiserArticle(texte);
  texte.NumeroFamilleGenerique = AFamille;
  texte.Libelle = ALibelle;
  texte.NumeroProfesseur = AProfesseur;
  return Textes->Creer(texte);
}

uint32_t TAppreciationsEssai::CreerMention(const char16_t* ALibelle, TypeOrigineCreationMention AOrigine) {
  TypeMention mention;
  Mentions->InitialiserArticle(mention);
  mention.Libelle = ALibelle;
  mention.OrigineCreation = AOrigine;
  return Mentions->Creer(mention);
}
