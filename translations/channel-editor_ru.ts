<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en">
<context>
    <name>FileMessage</name>
    <message>
        <source>The channel list no longer fits the receiver&apos;s file: %1 of %2 bytes</source>
        <translation>Список каналов больше не помещается в файл приёмника: %1 из %2 байт</translation>
    </message>
    <message>
        <source>Cannot create file %1: not a regular file</source>
        <translation>Не удалось создать файл %1: это не обычный файл</translation>
    </message>
    <message>
        <source>Cannot create file %1: %2</source>
        <translation>Не удалось создать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: %2</source>
        <translation>Не удалось записать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot write file %1: it does not read back as it was written; the drive may be faulty or was removed</source>
        <translation>Не удалось записать файл %1: он читается не таким, каким был записан; возможно, носитель неисправен или был извлечён</translation>
    </message>
    <message>
        <source>Cannot open file %1</source>
        <translation>Не удалось открыть файл %1</translation>
    </message>
    <message>
        <source>Cannot keep a copy of %1 as %2: %3</source>
        <translation>Не удалось сохранить копию %1 как %2: %3</translation>
    </message>
    <message>
        <source>Too many satellites have been added: &quot;%1&quot; has the key %2, the file can renumber keys below %3 only</source>
        <translation>Добавлено слишком много спутников: у «%1» ключ %2, а файл перенумеровывает только ключи меньше %3</translation>
    </message>
    <message>
        <source>Too many transponders have been added: &quot;%1&quot; has the key %2, the file can renumber keys below %3 only</source>
        <translation>Добавлено слишком много транспондеров: у «%1» ключ %2, а файл перенумеровывает только ключи меньше %3</translation>
    </message>
    <message>
        <source>Channel &quot;%1&quot; is neither TV nor radio (type %2)</source>
        <translation>Канал «%1» не ТВ и не радио (тип %2)</translation>
    </message>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>Too many channels: %1 TV and %2 radio, the file holds %3 of each at most</source>
        <translation>Слишком много каналов: %1 ТВ и %2 радио, файл вмещает не больше %3 каждого типа</translation>
    </message>
    <message>
        <source>%1 %2%3: %4 is %5, but the file holds %6 to %7 only</source>
        <translation>%1 %2%3: %4 = %5, а файл вмещает только от %6 до %7</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>LNB</source>
        <translation>LNB</translation>
    </message>
    <message>
        <source>Transponder</source>
        <translation>Транспондер</translation>
    </message>
    <message>
        <source>Channel</source>
        <translation>Канал</translation>
    </message>
    <message>
        <source>Favourite group</source>
        <translation>Группа</translation>
    </message>
    <message>
        <source>Favourite</source>
        <translation>Избранное</translation>
    </message>
    <message>
        <source>Timer</source>
        <translation>Таймер</translation>
    </message>
    <message>
        <source>Timer %1 has no start date</source>
        <translation>У таймера %1 нет даты начала</translation>
    </message>
    <message>
        <source>Timer %1 starts on %2; the receiver&apos;s file holds start dates from %3 to %4</source>
        <translation>Таймер %1 начинается %2, а файл приёмника хранит даты начала с %3 по %4</translation>
    </message>
    <message>
        <source>Too many timers: %1, the file holds %2 at most</source>
        <translation>Слишком много таймеров: %1, файл вмещает не больше %2</translation>
    </message>
    <message>
        <source>Cannot read %1: it is longer than %2 bytes, far more than any channel list</source>
        <translation>Не удалось прочитать %1: он длиннее %2 байт, намного больше любого списка каналов</translation>
    </message>
    <message>
        <source>Cannot read file %1: %2</source>
        <translation>Не удалось прочитать файл %1: %2</translation>
    </message>
    <message>
        <source>Cannot create file %1: it is the file the list was read from</source>
        <translation>Не удалось создать файл %1: из этого файла прочитан список</translation>
    </message>
    <message>
        <source>Insufficient memory</source>
        <translation>Недостаточно памяти</translation>
    </message>
    <message>
        <source>No file found</source>
        <translation>Файл не найден</translation>
    </message>
    <message>
        <source>File crashed</source>
        <translation>Файл повреждён</translation>
    </message>
    <message>
        <source>Creating file failed</source>
        <translation>Не удалось создать файл</translation>
    </message>
    <message>
        <source>Invalid FDU format</source>
        <translation>Неверный формат файла FDU</translation>
    </message>
    <message>
        <source>Bad checksum</source>
        <translation>Неверная контрольная сумма</translation>
    </message>
    <message>
        <source>FDU Version not supported</source>
        <translation>Версия файла FDU не поддерживается</translation>
    </message>
</context>
<context>
    <name>Caption</name>
    <message numerus="yes">
        <source>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</source>
        <translation>
            <numerusform>%n из %1 секций повреждена и не загружена: %2. При сохранении список будет записан без неё.</numerusform>
            <numerusform>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</numerusform>
            <numerusform>%n из %1 секций повреждены и не загружены: %2. При сохранении список будет записан без них.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</source>
        <translation>
            <numerusform>Этот файл загружен не полностью: %n из %1 секций повреждена (%2). Если записать список поверх файла, она будет потеряна. Записать?</numerusform>
            <numerusform>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</numerusform>
            <numerusform>Этот файл загружен не полностью: %n из %1 секций повреждены (%2). Если записать список поверх файла, они будут потеряны. Записать?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Группы фаворитов переписаны у %n каналов.</source>
        <translation>
            <numerusform>Группы фаворитов переписаны у %n канала.</numerusform>
            <numerusform>Группы фаворитов переписаны у %n каналов.</numerusform>
            <numerusform>Группы фаворитов переписаны у %n каналов.</numerusform>
        </translation>
    </message>
</context>
</TS>
