#include "tables/common/RessourcesTablesEnseignement.h"

const TResourceString rsSallesSansSites{"enseignement.SallesSansSites",
                                        u"La table des salles est créée sans table des sites"};

const TResourceString rsNiveauDAcquisitionExpert{"enseignement.NiveauDAcquisitionExpert", u"Expert"};
const TResourceString rsNiveauDAcquisitionAcquis{"enseignement.NiveauDAcquisitionAcquis", u"Acquis"};
const TResourceString rsNiveauDAcquisitionPresqueAcquis{"enseignement.NiveauDAcquisitionPresqueAcquis",
                                                        u"Presque acquis"};
const TResourceString rsNiveauDAcquisitionEnCoursAcquisition{"enseignement.NiveauDAcquisitionEnCoursAcquisition",
                                                             u"En cours d'acquisition"};
const TResourceString rsNiveauDAcquisitionDebutAcquisition{"enseignement.NiveauDAcquisitionDebutAcquisition",
                                                           u"Début d'acquisition"};
const TResourceString rsNiveauDAcquisitionNonAcquis{"enseignement.NiveauDAcquisitionNonAcquis", u"Non acquis"};
const TResourceString rsNiveauDAcquisitionAbsent{"enseignement.NiveauDAcquisitionAbsent", u"Absent"};
const TResourceString rsNiveauDAcquisitionNonEvalue{"enseignement.NiveauDAcquisitionNonEvalue", u"Non évalué"};
const TResourceString rsAbreviationNiveauDAcquisitionExpert{"enseignement.AbreviationNiveauDAcquisitionExpert", u"A+"};
const TResourceString rsAbreviationNiveauDAcquisitionAcquis{"enseignement.AbreviationNiveauDAcquisitionAcquis", u"A"};
const TResourceString rsAbreviationNiveauDAcquisitionPresqueAcquis{
    "enseignement.AbreviationNiveauDAcquisitionPresqueAcquis", u"B"};
const TResourceString rsAbreviationNiveauDAcquisitionEnCoursAcquisition{
    "enseignement.AbreviationNiveauDAcquisitionEnCoursAcquisition", u"C"};
const TResourceString rsAbreviationNiveauDAcquisitionDebutAcquisition{
    "enseignement.AbreviationNiveauDAcquisitionDebutAcquisition", u"D"};
const TResourceString rsAbreviationNiveauDAcquisitionNonAcquis{"enseignement.AbreviationNiveauDAcquisitionNonAcquis",
                                                               u"N"};
const TResourceString rsAbreviationNiveauDAcquisitionAbsent{"enseignement.AbreviationNiveauDAcquisitionAbsent", u"Abs"};
const TResourceString rsAbreviationNiveauDAcquisitionNonEvalue{"enseignement.AbreviationNiveauDAcquisitionNonEvalue",
                                                               u"Ne"};

const TResourceString rsAvisChefDEtablissementNonRempli{"enseignement.AvisChefDEtablissementNonRempli",
                                                        u"Avis non rempli"};
const TResourceString rsAvisChefDEtablissementTresFavorable{"enseignement.AvisChefDEtablissementTresFavorable",
                                                            u"Très favorable"};
const TResourceString rsAvisChefDEtablissementFavorable{"enseignement.AvisChefDEtablissementFavorable", u"Favorable"};
const TResourceString rsAvisChefDEtablissementDoitFaireSesPreuves{
    "enseignement.AvisChefDEtablissementDoitFaireSesPreuves", u"Doit faire ses preuves à l'examen"};
const TResourceString rsAvisChefDEtablissementCasSoumisAuJury{"enseignement.AvisChefDEtablissementCasSoumisAuJury",
                                                              u"Cas soumis au jury"};
const TResourceString rsAvisChefDEtablissementDefavorable{"enseignement.AvisChefDEtablissementDefavorable",
                                                          u"Défavorable"};

const TResourceString rsBulletinStandard{"enseignement.BulletinStandard", u"Standard"};
const TResourceString rsBulletinTitreParDefaut{"enseignement.BulletinTitreParDefaut", u"Bulletin du <<Période>>"};
const TResourceString rsBulletinNomEnteteParDefaut{"enseignement.BulletinNomEnteteParDefaut", u"MORVANE KELSA"};
const TResourceString rsBulletinAppreciations{"enseignement.BulletinAppreciations", u"Appréciations"};
const TResourceString rsBulletinProgression{"enseignement.BulletinProgression", u"Progression"};
const TResourceString rsBulletinConseil{"enseignement.BulletinConseil", u"Conseil"};
const TResourceString rsBulletinAssiduite{"enseignement.BulletinAssiduite", u"Assiduité"};
const TResourceString rsBulletinAutonomie{"enseignement.BulletinAutonomie", u"Autonomie"};
const TResourceString rsBulletinAppreciationGlobale{"enseignement.BulletinAppreciationGlobale",
                                                    u"Appréciation globale"};
const TResourceString rsBulletinCommentaire1{"enseignement.BulletinCommentaire1",
                                             u"Compliments - Encouragements - Félicitations"};
const TResourceString rsBulletinCommentaire2{"enseignement.BulletinCommentaire2", u"Avertissement - Blâme"};
const TResourceString rsBulletinCommentaire3{"enseignement.BulletinCommentaire3", u"Commentaire"};
const TResourceString rsBulletinAppreciationCPE{"enseignement.BulletinAppreciationCPE", u"Appréciation CPE"};
const TResourceString rsBulletinMentions{"enseignement.BulletinMentions", u"Mentions"};
const TResourceString rsBulletinASSR{"enseignement.BulletinASSR", u"Attestation Scolaire de Sécurité Routière "};
const TResourceString rsBulletinB2I{"enseignement.BulletinB2I", u"Brevet Informatique et Internet"};
const TResourceString rsBulletinAFPS{"enseignement.BulletinAFPS",
                                     u"Unité d'enseignement \"Prévention et secours civiques de niveau 1\""};
const TResourceString rsBulletinNomSignataire{"enseignement.BulletinNomSignataire", u"Le Chef d'Etablissement"};
const TResourceString rsBulletinNomCoSignataire{"enseignement.BulletinNomCoSignataire",
                                                u"Le Chef d'Etablissement-Adjoint"};
const TResourceString rsGenrePeriodePredefinieInvalide{"enseignement.GenrePeriodePredefinieInvalide",
                                                       u"Genre de période prédéfinie invalide : %d"};
const TResourceString rsCoursSansTablesReferencees{
    "enseignement.CoursSansTablesReferencees",
    u"La table des cours est créée sans l'une des tables auxquelles elle se réfère"};
const TResourceString rsRelationsAlternancesSansTablesReferencees{
    "enseignement.RelationsAlternancesSansTablesReferencees",
    u"La table des relations entre alternances et périodes est créée sans l'une des tables auxquelles elle se réfère"};

const TResourceString rsOrdinalEnumereTypeInvalide{"enseignement.OrdinalEnumereTypeInvalide",
                                                   u"AValeur doit être un énuméré ou un ensemble"};
const TResourceString rsOrdinalEnumereHorsLimites{"enseignement.OrdinalEnumereHorsLimites", u"Valeur hors limites"};

const TResourceString rsRelationsCoursRessourceSansTableLiee{
    "enseignement.RelationsCoursRessourceSansTableLiee",
    u"La table des ressources des cours est créée sans une table dont elle a besoin"};
const TResourceString rsPeriodeTrimestre1{"enseignement.PeriodeTrimestre1", u"Trimestre 1"};
const TResourceString rsPeriodeTrimestre2{"enseignement.PeriodeTrimestre2", u"Trimestre 2"};
const TResourceString rsPeriodeTrimestre3{"enseignement.PeriodeTrimestre3", u"Trimestre 3"};
const TResourceString rsPeriodeSemestre1{"enseignement.PeriodeSemestre1", u"Semestre 1"};
const TResourceString rsPeriodeSemestre2{"enseignement.PeriodeSemestre2", u"Semestre 2"};
const TResourceString rsPeriodeAnnuelle{"enseignement.PeriodeAnnuelle", u"Année continue"};
const TResourceString rsAbreviationPeriodeTrimestre1{"enseignement.AbreviationPeriodeTrimestre1", u"T1"};
const TResourceString rsAbreviationPeriodeTrimestre2{"enseignement.AbreviationPeriodeTrimestre2", u"T2"};
const TResourceString rsAbreviationPeriodeTrimestre3{"enseignement.AbreviationPeriodeTrimestre3", u"T3"};
const TResourceString rsAbreviationPeriodeSemestre1{"enseignement.AbreviationPeriodeSemestre1", u"S1"};
const TResourceString rsAbreviationPeriodeSemestre2{"enseignement.AbreviationPeriodeSemestre2", u"S2"};
const TResourceString rsAbreviationPeriodeAnnuelle{"enseignement.AbreviationPeriodeAnnuelle", u"AC"};
const TResourceString rsSucessionAucune{"enseignement.SucessionAucune", u"Aucun"};
const TResourceString rsSucessionDemiJourneeCourt{"enseignement.SucessionDemiJourneeCourt", u"1/2 jou."};
const TResourceString rsSucessionDemiJourneeLong{"enseignement.SucessionDemiJourneeLong", u"demi-journée successive"};
const TResourceString rsSucessionJplus1Court{"enseignement.SucessionJplus1Court", u"1 jou."};
const TResourceString rsSucessionJplus1Long{"enseignement.SucessionJplus1Long", u"journée successive"};
const TResourceString rsAvisOrientationAucun{"enseignement.AvisOrientationAucun", u"Avis non rempli"};
const TResourceString rsAvisOrientationFavorable{"enseignement.AvisOrientationFavorable", u"Avis favorable"};
const TResourceString rsAvisOrientationReserve{"enseignement.AvisOrientationReserve", u"Avis réservé"};
const TResourceString rsAvisOrientationDefavorable{"enseignement.AvisOrientationDefavorable", u"Avis défavorable"};
const TResourceString rsAvisOrientationTresFavorable{"enseignement.AvisOrientationTresFavorable",
                                                     u"Avis très favorable"};
const TResourceString rsAvisOrientationCourtFavorable{"enseignement.AvisOrientationCourtFavorable", u"Fav"};
const TResourceString rsAvisOrientationCourtReserve{"enseignement.AvisOrientationCourtReserve", u"Rés"};
const TResourceString rsAvisOrientationCourtDefavorable{"enseignement.AvisOrientationCourtDefavorable", u"Déf"};
const TResourceString rsAvisOrientationCourtTresFavorable{"enseignement.AvisOrientationCourtTresFavorable", u"t.fav"};
const TResourceString rsColonneOrientationNiveau{"enseignement.ColonneOrientationNiveau", u"Niveau"};
const TResourceString rsColonneOrientationClasse{"enseignement.ColonneOrientationClasse", u"Classe"};
const TResourceString rsColonneOrientationNature{"enseignement.ColonneOrientationNature", u"Nature"};
const TResourceString rsColonneOrientationOrientation{"enseignement.ColonneOrientationOrientation", u"Orientation"};
const TResourceString rsColonneOrientationSpecialite{"enseignement.ColonneOrientationSpecialite", u"Spécialité"};
const TResourceString rsColonneOrientationEleve{"enseignement.ColonneOrientationEleve", u"Elève"};
const TResourceString rsColonneOrientationSexe{"enseignement.ColonneOrientationSexe", u"Sexe"};
const TResourceString rsColonneOrientationEtablissementOrigine{"enseignement.ColonneOrientationEtablissementOrigine",
                                                               u"Dernier étab fréq"};
const TResourceString rsColonneOrientationZone{"enseignement.ColonneOrientationZone", u"Zone"};
const TResourceString rsColonneOrientationSecteurDActivite{"enseignement.ColonneOrientationSecteurDActivite",
                                                           u"Secteur Activité"};
const TResourceString rsColonneOrientationCSP{"enseignement.ColonneOrientationCSP", u"CSP"};
const TResourceString rsColonneOrientationOptions{"enseignement.ColonneOrientationOptions", u"Options"};
const TResourceString rsColonneOrientationCycle{"enseignement.ColonneOrientationCycle", u"Cycle"};
const TResourceString rsColonneOrientationEtablissement{"enseignement.ColonneOrientationEtablissement",
                                                        u"Etab Accueil"};
const TResourceString rsColonneOrientationOrigine{"enseignement.ColonneOrientationOrigine", u"Origine"};
const TResourceString rsSecteurDActiviteEnsAgricole{"enseignement.SecteurDActiviteEnsAgricole", u"Ens. agricole"};
const TResourceString rsSecteurDActiviteEnsGeneral{"enseignement.SecteurDActiviteEnsGeneral", u"Ens. général"};
const TResourceString rsSecteurDActiviteEnsTechHotelier{"enseignement.SecteurDActiviteEnsTechHotelier",
                                                        u"Ens. techn. hôtelier"};
const TResourceString rsSecteurDActiviteEnsTechIndustriel{"enseignement.SecteurDActiviteEnsTechIndustriel",
                                                          u"Ens. techn. industriel"};
const TResourceString rsSecteurDActiviteEnsTechTertiaire{"enseignement.SecteurDActiviteEnsTechTertiaire",
                                                         u"Ens. techn. tertiaire"};
const TResourceString rsModeleOrientationStandard{"enseignement.ModeleOrientationStandard", u"Standard"};
const TResourceString rsModeleOrientationCSP{"enseignement.ModeleOrientationCSP", u"CSP"};
const TResourceString rsModeleOrientationSecteur{"enseignement.ModeleOrientationSecteur", u"Secteur"};
const TResourceString rsNatureApprentissage{"enseignement.NatureApprentissage", u"Apprentissage"};
const TResourceString rsNaturePassage{"enseignement.NaturePassage", u"Passage"};
const TResourceString rsNatureRedoublement{"enseignement.NatureRedoublement", u"Redoublement"};
const TResourceString rsNatureReOrientation{"enseignement.NatureReOrientation", u"Réorientation"};
const TResourceString rsNatureVieActive{"enseignement.NatureVieActive", u"Vie active"};
const TResourceString rsMentionFelicitations{"enseignement.MentionFelicitations", u"Félicitations"};
const TResourceString rsMentionEncouragements{"enseignement.MentionEncouragements", u"Encouragements"};
const TResourceString rsMentionAvertissementDeTravail{"enseignement.MentionAvertissementDeTravail",
                                                      u"Avertissement de travail"};
const TResourceString rsMentionAvertissementDeConduite{"enseignement.MentionAvertissementDeConduite",
                                                       u"Avertissement de conduite"};
