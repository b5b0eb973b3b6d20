#include "tools/GenerateurBaseScolaire/DossiersEssai.h"

#include "base/BaseXiVlm.h"
#include "foundation/LoginCrypte.h"
#include "platform/DateHeure.h"
#include "platform/Exceptions.h"
#include "tables/reference/TableTrv_Authentifiant.h"
#include "tables/reference/TableTrv_AutorisationProfesseur.h"
#include "tables/reference/TableTrv_Eleve.h"
#include "tables/reference/TableTrv_Etablissement.h"
#include "tables/reference/TableTrv_Niveau.h"
#include "tables/reference/TableTrv_Personnel.h"
#include "tables/reference/TableTrv_Professeur.h"
#include "tables/teaching/TableTrv_AbsenceEleve.h"
#include "tables/teaching/TableTrv_ActeurDossier.h"
#include "tables/teaching/TableTrv_Communication.h"
#include "tables/teaching/TableTrv_Dossier.h"
#include "tables/teaching/TableTrv_ElementDossier.h"
#include "tables/teaching/TableTrv_LV1.h"
#include "tables/teaching/TableTrv_LieuDossier.h"
#include "tables/teaching/TableTrv_Media.h"
#include "tables/teaching/TableTrv_ObjetDossier.h"
#include "tables/teaching/TableTrv_Option.h"
#include "tables/teaching/TableTrv_Orientation.h"
#include "tables/teaching/TableTrv_RelationEtablissementLV1.h"
#include "tables/teaching/TableTrv_RelationOptionEtablissement.h"
#include "tables/teaching/TableTrv_RelationOrientationEtablissement.h"
#include "tables/teaching/TableTrv_RelationOrientationNiveau.h"
#include "tables/teaching/TableTrv_RelationSpecialiteEtablissement.h"
#include "tables/teaching/TableTrv_RelationSpecialiteOption.h"
#include "tables/teaching/TableTrv_Retard.h"
#include "tables/teaching/TableTrv_Specialite.h"
#include "tools/GenerateurBaseScolaire/LignesEssai.h"

namespace GenerateurBaseScolaire {

namespace {

void OrientationsEssai(TBaseXiVlm& b) {
  const uint32_t troisieme = ExigerLigneEssai<TXiNiveau, TypeNiveau>(
      *b.XiNiveau(), [](const TypeNiveau& A) { return A.Libelle == u"3ème"; }, u"le niveau 3ème");
  const auto orientation = [&](const char16_t* ALibelle) {
    const uint32_t numero = CreerLigneEssai<TXiOrientation, TypeOrientation>(
        *b.XiOrientation(), [&](TypeOrientation& A) { A.Libelle = ALibelle; });
    CreerLigneEssai<TXiRelationOrientationNiveau, TypeRelationOrientationNiveau>(*b.XiRelationOrientationNiveau(),
                                                                                 [&](TypeRelationOrientationNiveau& A) {
                                                                                   A.NumeroNiveau = troisieme;
                                                                                   A.NumeroOrientation = numero;
                                                                                 });
    return numero;
  };
  const auto etablissement = [&](const char16_t* ANom) {
    return CreerLigneEssai<TXiEtablissement, TypeEtablissement>(*b.XiEtablissement(),
                                                                [&](TypeEtablissement& A) { A.Nom = ANom; });
  };
  const auto langue = [&](const char16_t* ALibelle) {
    return CreerLigneEssai<TXiLV1, TypeLV1>(*b.XiLV1(), [&](TypeLV1& A) { A.Libelle = ALibelle; });
  };

  const uint32_t generale = orientation(u"2nde générale et technologique");
  const uint32_t professionnelle = orientation(u"CAP");
  const uint32_t hugo = etablissement(u"Lycée Victor Hugo");
  const uint32_t prouve = etablissement(u"Lycée des métiers Jean Prouvé");
  for (const uint32_t lv1 : {langue(u"Anglais"), langue(u"Allemand")})
    CreerLigneEssai<TXiRelationEtablissementLV1, TypeRelationEtablissementLV1>(*b.XiRelationEtablissementLV1(),
                                                                               [&](TypeRelationEtablissementLV1& A) {
                                                                                 A.NumeroEtablissement = hugo;
                                                                                 A.NumeroLV1 = lv1;
                                                                               });
  CreerLigneEssai<TXiRelationOrientationEtablissement, TypeRelationOrientationEtablissement>(
      *b.XiRelationOrientationEtablissement(), [&](TypeRelationOrientationEtablissement& A) {
        A.NumeroOrientation = generale;
        A.NumeroEtablissement = hugo;
      });
  const auto specialite = [&](const char16_t* ALibelle) {
    return CreerLigneEssai<TXiSpecialite, TypeSpecialite>(*b.XiSpecialite(), [&](TypeSpecialite& A) {
      A.Libelle = ALibelle;
      A.NumeroOrientation = professionnelle;
    });
  };
  const uint32_t cuisine = specialite(u"Cuisine");
  const uint32_t menuiserie = specialite(u"Menuiserie");
  CreerLigneEssai<TXiRelationSpecialiteEtablissement, TypeRelationSpecialiteEtablissement>(
      *b.XiRelationSpecialiteEtablissement(), [&](TypeRelationSpecialiteEtablissement& A) {
        A.NumeroSpecialite = menuiserie;
        A.NumeroEtablissement = prouve;
      });
  const uint32_t option = CreerLigneEssai<TXiOption, TypeOption>(*b.XiOption(), [](TypeOption& A) {
    A.Option1 = u"Pâtisserie";
    A.Option2 = u"Traiteur";
  });
  const uint32_t patisserie = CreerLigneEssai<TXiRelationSpecialiteOption, TypeRelationSpecialiteOption>(
      *b.XiRelationSpecialiteOption(), [&](TypeRelationSpecialiteOption& A) {
        A.NumeroSpecialite = cuisine;
        A.NumeroOption = option;
      });
  CreerLigneEssai<TXiRelationOptionEtablissement, TypeRelationOptionEtablissement>(
      *b.XiRelationOptionEtablissement(), [&](TypeRelationOptionEtablissement& A) {
        A.NumeroRelationSpecialiteOption = patisserie;
        A.NumeroEtablissement = prouve;
      });
}

uint32_t LoginEssai(TBaseXiVlm& b, ChaineVue ALogin) {
  return ExigerLigneEssai<TXiAuthentifiant, TypeAuthentifiant>(
      *b.XiAuthentifiant(),
      [&](const TypeAuthentifiant& A) { return A.GenreAuthentifiant == GAut_Tarvik && A.Login.GetLogin() == ALogin; },
      u"le compte " + Chaine(ALogin));
}

// The fixture's rows the files name.
struct TIndividusEssai {
  explicit TIndividusEssai(TBaseXiVlm& b) {
    const uint32_t loginEleve = LoginEssai(b, u"ESSAI.ELEVE");
    Eleve = ExigerLigneEssai<TXiEleve, TypeEleve>(
        *b.XiEleve(), [&](const TypeEleve& A) { return A.NumeroAuthentifiant == loginEleve; }, u"l'élève");
    const uint32_t loginProfesseur = LoginEssai(b, u"ESSAI.PROF");
    Professeur = ExigerLigneEssai<TXiProfesseur, TypeProfesseur>(
        *b.XiProfesseur(), [&](const TypeProfesseur& A) { return A.NumeroAuthentifiant == loginProfesseur; },
        u"l'enseignant");
    Personnel = ExigerLigneEssai<TXiPersonnel, TypePersonnel>(
        *b.XiPersonnel(), [](const TypePersonnel& A) { return A.Nom == u"ESSAI"; }, u"le personnel");
  }
  uint32_t Eleve = 0;
  uint32_t Professeur = 0;
  uint32_t Personnel = 0;
};

// ESSAI.PROF may read, create and modify the files.
void DroitsDossiersEssai(TBaseXiVlm& b, const TIndividusEssai& AIndividus) {
  TypeProfesseur professeur;
  b.XiProfesseur()->LireArticle(AIndividus.Professeur, professeur);
  TypeAutorisationProfesseur profil;
  b.XiAutorisationProfesseur()->LireArticle(professeur.NumeroAutorisation, profil);
  profil.AutInternet.AccesDossierVieScolaire = true;
  profil.AutInternet.CreerDossierVieScolaire = true;
  profil.AutInternet.ModifierDossierVieScolaire = true;
  b.XiAutorisationProfesseur()->Modifier(professeur.NumeroAutorisation, profil);
}

// Returns the letter.
uint32_t CommunicationsEssai(TBaseXiVlm& b, const TIndividusEssai& AIndividus) {
  const uint32_t eleve = AIndividus.Eleve;
  const auto communication = [&](TDateTime ADate, TypeOrigineCreationMedia AMedia, bool AEnvoi,
                                 const char16_t* AInterlocuteur, const char16_t* ACommentaire) {
    return CreerLigneEssai<TXiCommunication, TypeCommunication>(*b.XiCommunication(), [&](TypeCommunication& A) {
      A.NumeroEleve = eleve;
      A.Date = ADate;
      A.NumeroMedia = b.XiMedia()->NumeroMediaPredefini(AMedia, AEnvoi);
      A.Interlocuteur = AInterlocuteur;
      A.Commentaire = ACommentaire;
      A.PublicationWeb = true;
    });
  };
  communication(EncodeDate(2025, 11, 7) + 10.0 / 24, OCM_Pre_Telephone, false, u"Mme ESSAI",
                u"Appel au sujet des retards");
  return communication(EncodeDate(2025, 10, 14), OCM_Pre_Lettre, true, u"M. et Mme ESSAI", u"Convocation");
}

// The pupil's first row (by number) of a table of his events.
template <class T, class TTable>
uint32_t PremierEvenementEssai(TTable& ATable, uint32_t AEleve, ChaineVue AQuoi) {
  return ExigerLigneEssai<TTable, T>(
      ATable, [&](const T& A) { return A.NumeroEleve == AEleve; }, AQuoi);
}

void FichiersEssai(TBaseXiVlm& b, const TIndividusEssai& AIndividus, uint32_t ALettre) {
  const auto motif = [&](TypeGenreCategorieDossier ACategorie, const char16_t* ALibelle) {
    return CreerLigneEssai<TXiObjetDossier, TypeObjetDossier>(*b.XiObjetDossier(), [&](TypeObjetDossier& A) {
      A.GenreCategorieDossier = ACategorie;
      A.Libelle = ALibelle;
    });
  };
  const uint32_t lieu = CreerLigneEssai<TXiLieuDossier, TypeLieuDossier>(*b.XiLieuDossier(), [](TypeLieuDossier& A) {
    A.GenreLieu = LD_VieScolaire;
    A.Nom = u"Préau";
  });
  const uint32_t victime = CreerLigneEssai<TXiActeurDossier, TypeActeurDossier>(
      *b.XiActeurDossier(), [](TypeActeurDossier& A) { A.Nom = u"Un élève de 5ème"; });
  const uint32_t temoin = CreerLigneEssai<TXiActeurDossier, TypeActeurDossier>(
      *b.XiActeurDossier(), [](TypeActeurDossier& A) { A.Nom = u"Le surveillant"; });
  const auto dossier = [&](TypeGenreCategorieDossier ACategorie, uint32_t AMotif, TDateTime ADate, bool APublie,
                           const char16_t* ACommentaire) {
    return CreerLigneEssai<TXiDossier, TypeDossier>(*b.XiDossier(), [&](TypeDossier& A) {
      A.GenreCategorieDossier = ACategorie;
      A.NumeroEleve = AIndividus.Eleve;
      A.NumeroObjetDossier = AMotif;
      A.DateDossier = ADate;
      A.PublicationWeb = APublie;
      A.Commentaire = ACommentaire;
    });
  };
  const auto element = [&](uint32_t ADossier, TypeGenreElementDossier AGenre, uint32_t AElement, bool APublie) {
    CreerLigneEssai<TXiElementDossier, TypeElementDossier>(*b.XiElementDossier(), [&](TypeElementDossier& A) {
      A.NumeroDossier = ADossier;
      A.GenreElement = AGenre;
      A.NumeroElement = AElement;
      A.PublicationWeb = APublie;
    });
  };

  const uint32_t violence = motif(CD_Comportement, u"Comportement violent");
  const uint32_t insolence = motif(CD_Comportement, u"Insolence");
  // Twelve months and a day before 15 September 2026: hidden from then on.
  dossier(CD_Comportement, violence, EncodeDate(2025, 9, 14) + 10.0 / 24, true, u"Bousculade à la sortie");
  const uint32_t complet = CreerLigneEssai<TXiDossier, TypeDossier>(*b.XiDossier(), [&](TypeDossier& A) {
    A.GenreCategorieDossier = CD_Comportement;
    A.NumeroEleve = AIndividus.Eleve;
    A.NumeroObjetDossier = insolence;
    A.NumeroPersonnel = AIndividus.Personnel;
    A.NumeroProfesseur = AIndividus.Professeur;
    A.NumeroLieuDossier = lieu;
    A.NumeroVictime = victime;
    A.NumeroTemoin = temoin;
    A.DateDossier = EncodeDate(2025, 10, 15) + 9.5 / 24;
    A.PublicationWeb = true;
    A.Commentaire = u"Insolence envers un camarade";
  });
  element(complet, GE_Absence,
          PremierEvenementEssai<TypeAbsenceEleve>(*b.XiAbsenceEleve(), AIndividus.Eleve, u"une absence de l'élève"),
          true);
  element(complet, GE_Retard,
          PremierEvenementEssai<TypeRetard>(*b.XiRetard(), AIndividus.Eleve, u"un retard de l'élève"), false);
  element(complet, GE_Communication, ALettre, true);
  dossier(CD_Sante, motif(CD_Sante, u"Malaise"), EncodeDate(2025, 10, 2) + 11.0 / 24, false, u"Malaise en EPS");
  dossier(CD_Social, motif(CD_Social, u"Suivi social"), EncodeDate(2025, 10, 6) + 16.0 / 24, true,
          u"Rendez-vous avec l'assistante sociale");
  dossier(CD_Divers, motif(CD_Divers, u"Matériel"), EncodeDate(2025, 11, 3) + 8.0 / 24, true,
          u"Oubli répété du matériel");
}

}  // namespace

void AjouterDossiersEtListesEssai(TBaseXiVlm& ABase) {
  OrientationsEssai(ABase);
  const TIndividusEssai individus(ABase);
  DroitsDossiersEssai(ABase, individus);
  FichiersEssai(ABase, individus, CommunicationsEssai(ABase, individus));
}

}  // namespace GenerateurBaseScolaire
