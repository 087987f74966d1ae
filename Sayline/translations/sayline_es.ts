<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QuestionView</name>
    <message><source>An Event Organizer</source><translation>Un organizador de eventos</translation></message>
    <message><source>Host and manage streams</source><translation>Crea y gestiona transmisiones</translation></message>
    <message><source>An Attendee</source><translation>Un asistente</translation></message>
    <message><source>Join an existing stream</source><translation>Únete a una transmisión existente</translation></message>
    <message><source>How are you joining today?</source><translation>¿Cómo participas hoy?</translation></message>
    <message><source>The World&apos;s Fastest Transcription, Captioning &amp; Translation Tool</source><translation>La herramienta de transcripción, subtitulado y traducción más rápida del mundo</translation></message>
    <message><source>Change Speaker Language</source><translation>Cambiar el idioma del orador</translation></message>
    <message><source>Use this to change the language of the app</source><translation>Usa esto para cambiar el idioma de la aplicación</translation></message>
    <message><source>Orlendo Logo</source><translation>Logotipo de Orlendo</translation></message>
    <message><source>Custom Translation Size</source><translation>Tamaño de traducción personalizado</translation></message>
    <message><source>Please enter the minimum number of characters that you want translated</source><translation>Introduce el número mínimo de caracteres que quieres traducir</translation></message>
    <message><source>Minimum Input Translation Length</source><translation>Longitud mínima de entrada para traducir</translation></message>
    <message><source>OK</source><translation>Aceptar</translation></message>
    <message><source>Cancel</source><translation>Cancelar</translation></message>
</context>
<context>
    <name>PlaceholderView</name>
    <message><source>Switch Modes</source><translation>Cambiar de modo</translation></message>
</context>
<context>
    <name>sayline::HelpView</name>
    <message><source>Thank you for trying Orlendo for your event!</source><translation>¡Gracias por probar Orlendo en tu evento!</translation></message>
    <message><source>Email</source><translation>Correo</translation></message>
    <message><source>Call Now</source><translation>Llamar ahora</translation></message>
    <message><source>Customer Portal</source><translation>Portal de clientes</translation></message>
    <message><source>Orlendo Logo</source><translation>Logotipo de Orlendo</translation></message>
</context>
<context>
    <name>sayline::MainWindow</name>
    <message><source>&amp;File</source><translation>&amp;Archivo</translation></message>
    <message><source>&amp;New Window</source><translation>&amp;Nueva ventana</translation></message>
    <message><source>&amp;Help</source><translation>A&amp;yuda</translation></message>
</context>
</TS>
